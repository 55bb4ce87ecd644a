<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Catalogue</name>
    <message>
        <source>Human</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Wood Elf</source>
        <translation>Leśny elf</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Krasnolud</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Niziołek</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mężczyzna</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kobieta</translation>
    </message>
    <message>
        <source>The Empire</source>
        <translation>Imperium</translation>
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
        <translation>Pustkowie</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>tald::OwnTableFiles</name>
    <message>
        <source>The settings file %1 is a folder; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Plik ustawień %1 jest folderem; Twoje tabele i użyte imiona nie są zachowywane na następne uruchomienie, dopóki go nie usuniesz.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file (a pipe or a device); your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Plik ustawień %1 nie jest zwykłym plikiem (to potok lub urządzenie); Twoje tabele i użyte imiona nie są zachowywane na następne uruchomienie, dopóki go nie usuniesz.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 4 MiB, far larger than the program ever writes it; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Plik ustawień %1 ma ponad 4 MiB, o wiele więcej, niż program kiedykolwiek w nim zapisuje; Twoje tabele i użyte imiona nie są zachowywane na następne uruchomienie, dopóki go nie usuniesz.</translation>
    </message>
    <message>
        <source>The settings file %1 is not in the form the program writes, and what it could not read is left out.</source>
        <translation>Plik ustawień %1 nie ma postaci, w jakiej zapisuje go program; to, czego nie dało się odczytać, pominięto.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1 (it or its folder may not be written, or the disk is full): your tables and used names stay in force until the program closes, but are not kept for the next run.</source>
        <translation>Nie udało się zapisać ustawień w %1 (plik lub jego folder może być tylko do odczytu albo dysk jest pełny): Twoje tabele i użyte imiona obowiązują do zamknięcia programu, ale nie są zachowywane na następne uruchomienie.</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and add the name again</source>
        <translation>dysk jest pełny; zwolnij miejsce i dodaj imię ponownie</translation>
    </message>
    <message>
        <source>your share of the disk is used up; make room and add the name again</source>
        <translation>Twój przydział miejsca na dysku się wyczerpał; zwolnij miejsce i dodaj imię ponownie</translation>
    </message>
    <message>
        <source>the file is as large as it may grow here; start a new file of used names</source>
        <translation>plik osiągnął największy dozwolony tu rozmiar; zacznij nowy plik użytych imion</translation>
    </message>
    <message>
        <source>the file may not be written; choose one you may write in Your tables</source>
        <translation>do pliku nie można pisać; wybierz w Własnych tabelach taki, do którego możesz pisać</translation>
    </message>
    <message>
        <source>the disk is read-only; choose a file on another in Your tables</source>
        <translation>dysk jest tylko do odczytu; wybierz w Własnych tabelach plik na innym</translation>
    </message>
    <message>
        <source>its folder is not there; choose the file again in Your tables</source>
        <translation>jego folderu nie ma; wybierz plik ponownie w Własnych tabelach</translation>
    </message>
    <message>
        <source>Add to used names: %1: </source>
        <translation>Dodaj do użytych imion: %1: </translation>
    </message>
    <message>
        <source>Add to used names: the name holds a line break or a control character (pasted with it, perhaps), which a file of names cannot keep; take it out of the name box and add the name again.</source>
        <translation>Dodaj do użytych imion: imię zawiera znak nowego wiersza lub znak sterujący (wklejony razem z nim, być może), którego plik imion nie może przechować; usuń go z pola imienia i dodaj imię ponownie.</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device); choose a file in Your tables</source>
        <translation>nie jest zwykłym plikiem (to folder, potok lub urządzenie); wybierz plik w Własnych tabelach</translation>
    </message>
    <message>
        <source> (the file is as it was)</source>
        <translation> (plik pozostał bez zmian)</translation>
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
        <translation>Człowiek:
  Losowe imię:
    Imperium
      Imię - TALD Core Rulebook, tabela popularnych imion
      Nazwisko - TALD Core Rulebook, tabela nazwisk
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Norsca
      Imię - TALD Regional Supplement: Raiders of the North
      Nazwisko - TALD Core Rulebook, tabela nazwisk
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    Pustkowie
      TALD Regional Supplement: Ports of the Wasteland

  Wybierz imię:
    Imperium
      TALD Game Master’s Companion, listy imion
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    Pustkowie
      TALD Regional Supplement: Ports of the Wasteland
    
Leśny elf:
  TALD Bestiary and Peoples, język elfów

Krasnolud:
  TALD Bestiary and Peoples, krasnoludzkie twierdze i klany

Niziołek:
  Żadna książka TALD nie podaje imion Niziołków, więc
  zebrano je z innych źródeł:
  - dawnych wiejskich ksiąg parafialnych
  - list tradycyjnych angielskich imion
  - nazw roślin z żywopłotów i ziół polnych
  - nazw pól i gospodarstw wiejskich hrabstw</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Wersja: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TALD Name Generator, in gold letters between two dice</source>
        <translation>TALD Name Generator, złotymi literami między dwiema kośćmi</translation>
    </message>
    <message>
        <source>Where are the names from?</source>
        <translation>Skąd pochodzą imiona?</translation>
    </message>
</context>
<context>
    <name>tald::TfrmMain</name>
    <message>
        <source>Race</source>
        <translation>Rasa</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>&amp;Random Name</source>
        <translation>&amp;Losowe imię</translation>
    </message>
    <message>
        <source>&amp;Pick a Name</source>
        <translation>&amp;Wybierz imię</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>A file of your tables no longer reads and is left out:</source>
        <translation>Pliku z własnymi tabelami nie da się już odczytać, więc został pominięty:</translation>
    </message>
    <message>
        <source>Files of your tables no longer read and are left out:</source>
        <translation>Plików z własnymi tabelami nie da się już odczytać, więc zostały pominięte:</translation>
    </message>
    <message>
        <source>&amp;Your tables…</source>
        <translation>Własne &amp;tabele…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>Pomijaj &amp;użyte imiona</translation>
    </message>
    <message>
        <source>Add to used &amp;names</source>
        <translation>Dodaj do użytych &amp;imion</translation>
    </message>
    <message>
        <source>%1 names have no gender.</source>
        <translation>Imiona rasy „%1” nie mają płci.</translation>
    </message>
    <message>
        <source>%1 names are only male.</source>
        <translation>Imiona rasy „%1” są tylko męskie.</translation>
    </message>
    <message>
        <source>%1 names are only female.</source>
        <translation>Imiona rasy „%1” są tylko żeńskie.</translation>
    </message>
    <message>
        <source>%1 names have no region.</source>
        <translation>Imiona rasy „%1” nie mają regionu.</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>… and %1 more files</source>
        <translation>… i jeszcze %1 plików</translation>
    </message>
</context>
<context>
    <name>tald::TfrmPicker</name>
    <message>
        <source>Forename?</source>
        <translation>Imię?</translation>
    </message>
    <message>
        <source>Pick the character&apos;s forename.</source>
        <translation>Wybierz imię postaci.</translation>
    </message>
    <message>
        <source>Now pick the character&apos;s surname.</source>
        <translation>Teraz wybierz nazwisko postaci.</translation>
    </message>
    <message>
        <source>%1 who?</source>
        <translation>%1 i jak dalej?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You must select an item from the list.</source>
        <translation>Musisz wybrać pozycję z listy.</translation>
    </message>
</context>
<context>
    <name>tald::TfrmTables</name>
    <message>
        <source>Your tables</source>
        <translation>Własne tabele</translation>
    </message>
    <message>
        <source>Files in &amp;force:</source>
        <translation>&amp;Obowiązujące pliki:</translation>
    </message>
    <message>
        <source>Files in force</source>
        <translation>Obowiązujące pliki</translation>
    </message>
    <message>
        <source>&amp;Add a file…</source>
        <translation>&amp;Dodaj plik…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Used &amp;names:</source>
        <translation>Użyte &amp;imiona:</translation>
    </message>
    <message>
        <source>Used names</source>
        <translation>Użyte imiona</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Wy&amp;bierz…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>&amp;Pomijaj użyte imiona</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>%1 (in place of %2)</source>
        <translation>%1 (zamiast %2)</translation>
    </message>
    <message>
        <source>Add a file of tables</source>
        <translation>Dodaj plik z tabelami</translation>
    </message>
    <message>
        <source>Tables (*.json *.txt);;All files (*)</source>
        <translation>Tabele (*.json *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Which table?</source>
        <translation>Która tabela?</translation>
    </message>
    <message>
        <source>The table whose entries the list takes the place of:</source>
        <translation>Tabela, której wpisy zastępuje lista:</translation>
    </message>
    <message>
        <source>The campaign&apos;s used names</source>
        <translation>Imiona już użyte w kampanii</translation>
    </message>
    <message>
        <source>Names (*.txt);;All files (*)</source>
        <translation>Imiona (*.txt);;Wszystkie pliki (*)</translation>
    </message>
</context>
</TS>
