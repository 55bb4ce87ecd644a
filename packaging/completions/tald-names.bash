# bash completion of tald-names. Every word (races, regions, formats, table names) comes from
# the installed program itself (`tald-names words`), so that they follow it.
_tald_names() {
  local cur prev words cword split=false
  if declare -F _init_completion >/dev/null; then
    _init_completion -s || return
  else
    cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
  fi
  local command= word
  for word in "${words[@]:1:cword-1}"; do
    [[ $word == tables || $word == words ]] && command=$word
  done
  _tald_names_words() { "${words[0]}" words "$1" 2>/dev/null; }
  case $prev in
    --race) COMPREPLY=($(compgen -W "$(_tald_names_words races)" -- "$cur")); return ;;
    --gender) COMPREPLY=($(compgen -W "$(_tald_names_words genders)" -- "$cur")); return ;;
    --region) COMPREPLY=($(compgen -W "$(_tald_names_words regions)" -- "$cur")); return ;;
    --format)
      if [[ $command == tables ]]; then
        COMPREPLY=($(compgen -W "$(_tald_names_words table-formats)" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "$(_tald_names_words formats)" -- "$cur"))
      fi
      return ;;
    --tables | --exclude) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    --output-dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    -n | --count | --seed | --dice | --table) return ;;
  esac
  $split && return
  if [[ $command == tables ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "--format --output-dir --tables --table --help" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$(_tald_names_words tables)" -- "$cur"))
    fi
    return
  fi
  if [[ $command == words ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "--tables --table --help" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "races genders regions formats table-formats tables" -- "$cur"))
    fi
    return
  fi
  COMPREPLY=($(compgen -W "--race --gender --region -n --count --seed --dice --rolls --unique
    --format --tables --table --exclude --help --version tables words" -- "$cur"))
}
complete -F _tald_names tald-names
