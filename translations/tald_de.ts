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
