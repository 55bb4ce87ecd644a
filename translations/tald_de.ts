<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Catalogue</name>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Wood Elf</source>
        <translation>Waldelf</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Zwerg</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Halbling</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>The Empire</source>
        <translation>Das Imperium</translation>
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
        <translation>Das Ödland</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>tald::OwnTableFiles</name>
    <message>
        <source>The settings file %1 is a folder; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Die Einstellungsdatei %1 ist ein Ordner; Ihre Tabellen und verwendeten Namen werden nicht für den nächsten Start behalten, bis er entfernt ist.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file (a pipe or a device); your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei (eine Pipe oder ein Gerät); Ihre Tabellen und verwendeten Namen werden nicht für den nächsten Start behalten, bis sie entfernt ist.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 4 MiB, far larger than the program ever writes it; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 4 MiB, weit größer, als das Programm sie je schreibt; Ihre Tabellen und verwendeten Namen werden nicht für den nächsten Start behalten, bis sie entfernt ist.</translation>
    </message>
    <message>
        <source>The settings file %1 is not in the form the program writes, and what it could not read is left out.</source>
        <translation>Die Einstellungsdatei %1 hat nicht die Form, die das Programm schreibt; was sich nicht lesen ließ, bleibt außen vor.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1 (it or its folder may not be written, or the disk is full): your tables and used names stay in force until the program closes, but are not kept for the next run.</source>
        <translation>Die Einstellungen ließen sich nicht nach %1 schreiben (die Datei oder ihr Ordner ist vielleicht schreibgeschützt, oder der Datenträger ist voll): Ihre Tabellen und verwendeten Namen bleiben in Kraft, bis das Programm endet, werden aber nicht für den nächsten Start behalten.</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and add the name again</source>
        <translation>der Datenträger ist voll; schaffen Sie Platz und fügen Sie den Namen erneut hinzu</translation>
    </message>
    <message>
        <source>your share of the disk is used up; make room and add the name again</source>
        <translation>Ihr Anteil am Datenträger ist aufgebraucht; schaffen Sie Platz und fügen Sie den Namen erneut hinzu</translation>
    </message>
    <message>
        <source>the file is as large as it may grow here; start a new file of used names</source>
        <translation>die Datei ist so groß, wie sie hier werden darf; beginnen Sie eine neue Datei verwendeter Namen</translation>
    </message>
    <message>
        <source>the file may not be written; choose one you may write in Your tables</source>
        <translation>die Datei darf nicht geschrieben werden; wählen Sie unter Eigene Tabellen eine, die Sie schreiben dürfen</translation>
    </message>
    <message>
        <source>the disk is read-only; choose a file on another in Your tables</source>
        <translation>der Datenträger ist schreibgeschützt; wählen Sie unter Eigene Tabellen eine Datei auf einem anderen</translation>
    </message>
    <message>
        <source>its folder is not there; choose the file again in Your tables</source>
        <translation>ihr Ordner ist nicht da; wählen Sie die Datei unter Eigene Tabellen erneut</translation>
    </message>
    <message>
        <source>Add to used names: %1: </source>
        <translation>Zu verwendeten Namen hinzufügen: %1: </translation>
    </message>
    <message>
        <source>Add to used names: the name holds a line break or a control character (pasted with it, perhaps), which a file of names cannot keep; take it out of the name box and add the name again.</source>
        <translation>Zu verwendeten Namen hinzufügen: Der Name enthält einen Zeilenumbruch oder ein Steuerzeichen (vielleicht mit eingefügt), das eine Namensdatei nicht halten kann; entfernen Sie es aus dem Namensfeld und fügen Sie den Namen erneut hinzu.</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device); choose a file in Your tables</source>
        <translation>ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät); wählen Sie unter Eigene Tabellen eine Datei</translation>
    </message>
    <message>
        <source> (the file is as it was)</source>
        <translation> (die Datei ist unverändert)</translation>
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
        <translation>Mensch:
  Zufallsname:
    Das Imperium
      Vorname - TALD Core Rulebook, Tabelle der häufigen Vornamen
      Nachname - TALD Core Rulebook, Tabelle der Familiennamen
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Norsca
      Vorname - TALD Regional Supplement: Raiders of the North
      Nachname - TALD Core Rulebook, Tabelle der Familiennamen
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    Das Ödland
      TALD Regional Supplement: Ports of the Wasteland

  Name wählen:
    Das Imperium
      TALD Game Master’s Companion, Namenslisten
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    Das Ödland
      TALD Regional Supplement: Ports of the Wasteland
    
Waldelf:
  TALD Bestiary and Peoples, die Sprache der Elfen

Zwerg:
  TALD Bestiary and Peoples, Festen und Klans der Zwerge

Halbling:
  Kein TALD-Buch nennt Halblingsnamen, daher wurden
  sie anderswo gesammelt:
  - alte ländliche Kirchenbücher
  - Listen traditioneller englischer Vornamen
  - die Namen von Heckenpflanzen und Feldkräutern
  - die Flur- und Hofnamen ländlicher Grafschaften</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TALD Name Generator, in gold letters between two dice</source>
        <translation>TALD Name Generator, in goldenen Buchstaben zwischen zwei Würfeln</translation>
    </message>
    <message>
        <source>Where are the names from?</source>
        <translation>Woher stammen die Namen?</translation>
    </message>
</context>
<context>
    <name>tald::TfrmMain</name>
    <message>
        <source>Race</source>
        <translation>Volk</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Random Name</source>
        <translation>&amp;Zufallsname</translation>
    </message>
    <message>
        <source>&amp;Pick a Name</source>
        <translation>Name &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>A file of your tables no longer reads and is left out:</source>
        <translation>Eine Datei Ihrer Tabellen lässt sich nicht mehr lesen und bleibt außen vor:</translation>
    </message>
    <message>
        <source>Files of your tables no longer read and are left out:</source>
        <translation>Dateien Ihrer Tabellen lassen sich nicht mehr lesen und bleiben außen vor:</translation>
    </message>
    <message>
        <source>&amp;Your tables…</source>
        <translation>&amp;Eigene Tabellen…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>Verwendete Namen &amp;fernhalten</translation>
    </message>
    <message>
        <source>Add to used &amp;names</source>
        <translation>Zu verwendeten &amp;Namen hinzufügen</translation>
    </message>
    <message>
        <source>%1 names have no gender.</source>
        <translation>Die Namen von „%1“ haben kein Geschlecht.</translation>
    </message>
    <message>
        <source>%1 names are only male.</source>
        <translation>Die Namen von „%1“ sind nur männlich.</translation>
    </message>
    <message>
        <source>%1 names are only female.</source>
        <translation>Die Namen von „%1“ sind nur weiblich.</translation>
    </message>
    <message>
        <source>%1 names have no region.</source>
        <translation>Die Namen von „%1“ haben keine Region.</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>… and %1 more files</source>
        <translation>… und %1 weitere Dateien</translation>
    </message>
</context>
<context>
    <name>tald::TfrmPicker</name>
    <message>
        <source>Forename?</source>
        <translation>Vorname?</translation>
    </message>
    <message>
        <source>Pick the character&apos;s forename.</source>
        <translation>Wählen Sie den Vornamen der Figur.</translation>
    </message>
    <message>
        <source>Now pick the character&apos;s surname.</source>
        <translation>Wählen Sie nun den Nachnamen der Figur.</translation>
    </message>
    <message>
        <source>%1 who?</source>
        <translation>%1 – und weiter?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You must select an item from the list.</source>
        <translation>Sie müssen einen Eintrag aus der Liste auswählen.</translation>
    </message>
</context>
<context>
    <name>tald::TfrmTables</name>
    <message>
        <source>Your tables</source>
        <translation>Eigene Tabellen</translation>
    </message>
    <message>
        <source>Files in &amp;force:</source>
        <translation>Geltende &amp;Dateien:</translation>
    </message>
    <message>
        <source>Files in force</source>
        <translation>Geltende Dateien</translation>
    </message>
    <message>
        <source>&amp;Add a file…</source>
        <translation>Datei &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Used &amp;names:</source>
        <translation>Verwendete &amp;Namen:</translation>
    </message>
    <message>
        <source>Used names</source>
        <translation>Verwendete Namen</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>Verwendete Namen &amp;fernhalten</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 (in place of %2)</source>
        <translation>%1 (anstelle von %2)</translation>
    </message>
    <message>
        <source>Add a file of tables</source>
        <translation>Eine Datei mit Tabellen hinzufügen</translation>
    </message>
    <message>
        <source>Tables (*.json *.txt);;All files (*)</source>
        <translation>Tabellen (*.json *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Which table?</source>
        <translation>Welche Tabelle?</translation>
    </message>
    <message>
        <source>The table whose entries the list takes the place of:</source>
        <translation>Die Tabelle, deren Einträge die Liste ersetzt:</translation>
    </message>
    <message>
        <source>The campaign&apos;s used names</source>
        <translation>Die verwendeten Namen der Kampagne</translation>
    </message>
    <message>
        <source>Names (*.txt);;All files (*)</source>
        <translation>Namen (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
</TS>
