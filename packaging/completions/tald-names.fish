# fish completion of tald-names. The table names come from the installed program itself, so
# that they follow its tables.
set -l names 'not __fish_seen_subcommand_from tables'
set -l tables '__fish_seen_subcommand_from tables'
complete -c tald-names -f
complete -c tald-names -s h -l help -d 'Print a summary of the options'
complete -c tald-names -n $names -l version -d 'Print the version'
complete -c tald-names -n $names -l race -x -a 'human wood-elf dwarf halfling' -d 'Race of the names'
complete -c tald-names -n $names -l gender -x -a 'male female' -d 'Gender of the names'
complete -c tald-names -n $names -l region -x -a 'empire bretonnia estalia kislev norsca tilea wasteland' -d 'Region of human names'
complete -c tald-names -n $names -s n -l count -x -d 'How many names, 1 to 10000000'
complete -c tald-names -n $names -l seed -x -d 'Seed of the dice, for repeatable names'
complete -c tald-names -n $names -l dice -x -d 'Your own rolls, separated by commas or blanks'
complete -c tald-names -n $names -l rolls -d 'Every roll on standard error'
complete -c tald-names -n $names -l unique -d 'No name twice in the batch'
complete -c tald-names -n $names -l format -x -a 'text csv json' -d 'Form of the output'
complete -c tald-names -n $names -a tables -d 'List the name tables, or print the named ones'
complete -c tald-names -n $tables -l format -x -a 'text json' -d 'Form of the tables'
complete -c tald-names -n $tables -a '(tald-names tables 2>/dev/null)' -d 'Name table'
