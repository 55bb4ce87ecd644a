# bash completion of tald-names. The table names come from the installed program itself, so
# that they follow its tables.
_tald_names() {
  local cur prev words cword split=false
  if declare -F _init_completion >/dev/null; then
    _init_completion -s || return
  else
    cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
  fi
  local tables=false word
  for word in "${words[@]:1:cword-1}"; do
    [[ $word == tables ]] && tables=true
  done
  case $prev in
    --race) COMPREPLY=($(compgen -W "human wood-elf dwarf halfling" -- "$cur")); return ;;
    --gender) COMPREPLY=($(compgen -W "male female" -- "$cur")); return ;;
    --region)
      COMPREPLY=($(compgen -W "empire bretonnia estalia kislev norsca tilea wasteland" -- "$cur"))
      return ;;
    --format)
      if $tables; then
        COMPREPLY=($(compgen -W "text json foundry" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "text csv json" -- "$cur"))
      fi
      return ;;
    --tables | --exclude) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    --output-dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    -n | --count | --seed | --dice | --table) return ;;
  esac
  $split && return
  if $tables; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "--format --output-dir --tables --table --help" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$("${words[0]}" tables 2>/dev/null)" -- "$cur"))
    fi
    return
  fi
  COMPREPLY=($(compgen -W "--race --gender --region -n --count --seed --dice --rolls --unique
    --format --tables --table --exclude --help --version tables" -- "$cur"))
}
complete -F _tald_names tald-names
