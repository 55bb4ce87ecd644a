<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Catalogue</name>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Wood Elf</source>
        <translation>Elfo silvano</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Nano</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Halfling</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>The Empire</source>
        <translation>L&apos;Impero</translation>
    </message>
    <message>
        <source>Bretonnia</source>
        <translation>Bretonnia</translation>
    </message>
    <message>
        <source>Estalia</source>
        <translation>Estalia</translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation>Kislev</translation>
    </message>
    <message>
        <source>Norsca</source>
        <translation>Norsca</translation>
    </message>
    <message>
        <source>Tilea</source>
        <translation>Tilea</translation>
    </message>
    <message>
        <source>The Wasteland</source>
        <translation>La Landa desolata</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>tald::OwnTableFiles</name>
    <message>
        <source>The settings file %1 is a folder; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Il file delle impostazioni %1 è una cartella; le tue tabelle e i nomi usati non vengono conservati per il prossimo avvio finché non viene tolta.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file (a pipe or a device); your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Il file delle impostazioni %1 non è un file normale (una pipe o un dispositivo); le tue tabelle e i nomi usati non vengono conservati per il prossimo avvio finché non viene tolto.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 4 MiB, far larger than the program ever writes it; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Il file delle impostazioni %1 supera i 4 MiB, molto più di quanto il programma vi scriva mai; le tue tabelle e i nomi usati non vengono conservati per il prossimo avvio finché non viene tolto.</translation>
    </message>
    <message>
        <source>The settings file %1 is not in the form the program writes, and what it could not read is left out.</source>
        <translation>Il file delle impostazioni %1 non ha la forma che scrive il programma, e ciò che non si è potuto leggere viene tralasciato.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1 (it or its folder may not be written, or the disk is full): your tables and used names stay in force until the program closes, but are not kept for the next run.</source>
        <translation>Non è stato possibile scrivere le impostazioni in %1 (il file o la sua cartella forse non sono scrivibili, o il disco è pieno): le tue tabelle e i nomi usati restano in vigore fino alla chiusura del programma, ma non vengono conservati per il prossimo avvio.</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and add the name again</source>
        <translation>il disco è pieno; libera spazio e aggiungi di nuovo il nome</translation>
    </message>
    <message>
        <source>your share of the disk is used up; make room and add the name again</source>
        <translation>la tua quota del disco è esaurita; libera spazio e aggiungi di nuovo il nome</translation>
    </message>
    <message>
        <source>the file is as large as it may grow here; start a new file of used names</source>
        <translation>il file ha già la dimensione massima consentita qui; inizia un nuovo file di nomi usati</translation>
    </message>
    <message>
        <source>the file may not be written; choose one you may write in Your tables</source>
        <translation>il file non è scrivibile; scegline uno scrivibile in Tabelle personali</translation>
    </message>
    <message>
        <source>the disk is read-only; choose a file on another in Your tables</source>
        <translation>il disco è di sola lettura; scegli in Tabelle personali un file su un altro</translation>
    </message>
    <message>
        <source>its folder is not there; choose the file again in Your tables</source>
        <translation>la sua cartella non c&apos;è; scegli di nuovo il file in Tabelle personali</translation>
    </message>
    <message>
        <source>Add to used names: %1: </source>
        <translation>Aggiungi ai nomi usati: %1: </translation>
    </message>
    <message>
        <source>Add to used names: the name holds a line break or a control character (pasted with it, perhaps), which a file of names cannot keep; take it out of the name box and add the name again.</source>
        <translation>Aggiungi ai nomi usati: il nome contiene un a capo o un carattere di controllo (incollato con esso, forse), che un file di nomi non può conservare; toglilo dalla casella del nome e aggiungi di nuovo il nome.</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device); choose a file in Your tables</source>
        <translation>non è un file normale (una cartella, una pipe o un dispositivo); scegli un file in Tabelle personali</translation>
    </message>
    <message>
        <source> (the file is as it was)</source>
        <translation> (il file è rimasto com&apos;era)</translation>
    </message>
</context>
<context>
    <name>tald::TfrmAbout</name>
    <message>
        <source>Human:
  Random Name:
    The Empire
      Forename - TALD Core Rulebook, table of common forenames
      Surname - TALD Core Rulebook, table of family names
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Norsca
      Forename - TALD Regional Supplement: Raiders of the North
      Surname - TALD Core Rulebook, table of family names
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    The Wasteland
      TALD Regional Supplement: Ports of the Wasteland

  Pick a Name:
    The Empire
      TALD Game Master&apos;s Companion, name lists
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    The Wasteland
      TALD Regional Supplement: Ports of the Wasteland
    
Wood Elf:
  TALD Bestiary and Peoples, the elven tongue

Dwarf:
  TALD Bestiary and Peoples, dwarf holds and clans

Halfling:
  No TALD book gives Halfling names, so these were
  gathered from other places instead:
  - old country parish registers
  - lists of traditional English given names
  - the names of hedgerow plants and field herbs
  - the field and farm names of rural shires</source>
        <translation>Umano:
  Nome casuale:
    L&apos;Impero
      Nome - TALD Core Rulebook, tabella dei nomi comuni
      Cognome - TALD Core Rulebook, tabella dei cognomi
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Norsca
      Nome - TALD Regional Supplement: Raiders of the North
      Cognome - TALD Core Rulebook, tabella dei cognomi
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    La Landa desolata
      TALD Regional Supplement: Ports of the Wasteland

  Scegli un nome:
    L&apos;Impero
      TALD Game Master’s Companion, elenchi di nomi
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    La Landa desolata
      TALD Regional Supplement: Ports of the Wasteland
    
Elfo silvano:
  TALD Bestiary and Peoples, la lingua elfica

Nano:
  TALD Bestiary and Peoples, roccaforti e clan dei nani

Halfling:
  Nessun libro di TALD dà nomi di Halfling, perciò
  sono stati raccolti altrove:
  - antichi registri parrocchiali di campagna
  - elenchi di nomi di battesimo inglesi tradizionali
  - nomi di piante di siepe ed erbe dei campi
  - nomi di campi e fattorie di contee rurali</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TALD Name Generator, in gold letters between two dice</source>
        <translation>TALD Name Generator, in lettere d’oro tra due dadi</translation>
    </message>
    <message>
        <source>Where are the names from?</source>
        <translation>Da dove vengono i nomi?</translation>
    </message>
</context>
<context>
    <name>tald::TfrmMain</name>
    <message>
        <source>Race</source>
        <translation>Razza</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Random Name</source>
        <translation>Nome &amp;casuale</translation>
    </message>
    <message>
        <source>&amp;Pick a Name</source>
        <translation>&amp;Scegli un nome</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>A file of your tables no longer reads and is left out:</source>
        <translation>Un file delle tue tabelle non si legge più e resta escluso:</translation>
    </message>
    <message>
        <source>Files of your tables no longer read and are left out:</source>
        <translation>Alcuni file delle tue tabelle non si leggono più e restano esclusi:</translation>
    </message>
    <message>
        <source>&amp;Your tables…</source>
        <translation>Tabelle &amp;personali…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>&amp;Escludi i nomi già usati</translation>
    </message>
    <message>
        <source>Add to used &amp;names</source>
        <translation>Aggiungi ai &amp;nomi usati</translation>
    </message>
    <message>
        <source>%1 names have no gender.</source>
        <translation>I nomi di «%1» non hanno genere.</translation>
    </message>
    <message>
        <source>%1 names are only male.</source>
        <translation>I nomi di «%1» sono solo maschili.</translation>
    </message>
    <message>
        <source>%1 names are only female.</source>
        <translation>I nomi di «%1» sono solo femminili.</translation>
    </message>
    <message>
        <source>%1 names have no region.</source>
        <translation>I nomi di «%1» non hanno regione.</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>… and %1 more files</source>
        <translation>… e altri %1 file</translation>
    </message>
</context>
<context>
    <name>tald::TfrmPicker</name>
    <message>
        <source>Forename?</source>
        <translation>Nome?</translation>
    </message>
    <message>
        <source>Pick the character&apos;s forename.</source>
        <translation>Scegli il nome del personaggio.</translation>
    </message>
    <message>
        <source>Now pick the character&apos;s surname.</source>
        <translation>Ora scegli il cognome del personaggio.</translation>
    </message>
    <message>
        <source>%1 who?</source>
        <translation>%1 chi?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You must select an item from the list.</source>
        <translation>Devi scegliere una voce dall’elenco.</translation>
    </message>
</context>
<context>
    <name>tald::TfrmTables</name>
    <message>
        <source>Your tables</source>
        <translation>Tabelle personali</translation>
    </message>
    <message>
        <source>Files in &amp;force:</source>
        <translation>&amp;File in uso:</translation>
    </message>
    <message>
        <source>Files in force</source>
        <translation>File in uso</translation>
    </message>
    <message>
        <source>&amp;Add a file…</source>
        <translation>&amp;Aggiungi un file…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Used &amp;names:</source>
        <translation>&amp;Nomi usati:</translation>
    </message>
    <message>
        <source>Used names</source>
        <translation>Nomi usati</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>S&amp;cegli…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>&amp;Escludi i nomi già usati</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>%1 (in place of %2)</source>
        <translation>%1 (al posto di %2)</translation>
    </message>
    <message>
        <source>Add a file of tables</source>
        <translation>Aggiungi un file di tabelle</translation>
    </message>
    <message>
        <source>Tables (*.json *.txt);;All files (*)</source>
        <translation>Tabelle (*.json *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Which table?</source>
        <translation>Quale tabella?</translation>
    </message>
    <message>
        <source>The table whose entries the list takes the place of:</source>
        <translation>La tabella le cui voci sono sostituite dall’elenco:</translation>
    </message>
    <message>
        <source>The campaign&apos;s used names</source>
        <translation>I nomi già usati nella campagna</translation>
    </message>
    <message>
        <source>Names (*.txt);;All files (*)</source>
        <translation>Nomi (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
</TS>
