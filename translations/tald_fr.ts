<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Catalogue</name>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Wood Elf</source>
        <translation>Elfe sylvain</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Nain</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Halfelin</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <source>The Empire</source>
        <translation>L&apos;Empire</translation>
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
        <translation>Les Terres désolées</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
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
        <translation>Le fichier de réglages %1 est un dossier ; vos tables et noms utilisés ne sont pas gardés pour la prochaine fois tant qu&apos;il n&apos;est pas retiré.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file (a pipe or a device); your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier ordinaire (un tube ou un périphérique) ; vos tables et noms utilisés ne sont pas gardés pour la prochaine fois tant qu&apos;il n&apos;est pas retiré.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 4 MiB, far larger than the program ever writes it; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>Le fichier de réglages %1 dépasse 4 Mio, bien plus que ce que le programme y écrit jamais ; vos tables et noms utilisés ne sont pas gardés pour la prochaine fois tant qu&apos;il n&apos;est pas retiré.</translation>
    </message>
    <message>
        <source>The settings file %1 is not in the form the program writes, and what it could not read is left out.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas la forme qu&apos;écrit le programme, et ce qui n&apos;a pu être lu est laissé de côté.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1 (it or its folder may not be written, or the disk is full): your tables and used names stay in force until the program closes, but are not kept for the next run.</source>
        <translation>Les réglages n&apos;ont pu être écrits dans %1 (le fichier ou son dossier est peut-être protégé en écriture, ou le disque est plein) : vos tables et noms utilisés restent en vigueur jusqu&apos;à la fermeture du programme, mais ne sont pas gardés pour la prochaine fois.</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and add the name again</source>
        <translation>le disque est plein ; faites de la place et ajoutez de nouveau le nom</translation>
    </message>
    <message>
        <source>your share of the disk is used up; make room and add the name again</source>
        <translation>votre part du disque est épuisée ; faites de la place et ajoutez de nouveau le nom</translation>
    </message>
    <message>
        <source>the file is as large as it may grow here; start a new file of used names</source>
        <translation>le fichier a la plus grande taille permise ici ; commencez un nouveau fichier de noms utilisés</translation>
    </message>
    <message>
        <source>the file may not be written; choose one you may write in Your tables</source>
        <translation>le fichier ne peut être écrit ; choisissez-en un dans Vos tables où vous pouvez écrire</translation>
    </message>
    <message>
        <source>the disk is read-only; choose a file on another in Your tables</source>
        <translation>le disque est en lecture seule ; choisissez dans Vos tables un fichier sur un autre</translation>
    </message>
    <message>
        <source>its folder is not there; choose the file again in Your tables</source>
        <translation>son dossier n&apos;existe pas ; choisissez de nouveau le fichier dans Vos tables</translation>
    </message>
    <message>
        <source>Add to used names: %1: </source>
        <translation>Ajouter aux noms utilisés : %1 : </translation>
    </message>
    <message>
        <source>Add to used names: the name holds a line break or a control character (pasted with it, perhaps), which a file of names cannot keep; take it out of the name box and add the name again.</source>
        <translation>Ajouter aux noms utilisés : le nom contient un saut de ligne ou un caractère de contrôle (collé avec lui, peut-être), qu&apos;un fichier de noms ne peut garder ; retirez-le de la zone du nom et ajoutez de nouveau le nom.</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device); choose a file in Your tables</source>
        <translation>n&apos;est pas un fichier ordinaire (un dossier, un tube ou un périphérique) ; choisissez un fichier dans Vos tables</translation>
    </message>
    <message>
        <source> (the file is as it was)</source>
        <translation> (le fichier est resté tel quel)</translation>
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
        <translation>Humain&#xa0;:
  Nom au hasard&#xa0;:
    L&apos;Empire
      Prénom - TALD Core Rulebook, table des prénoms courants
      Nom - TALD Core Rulebook, table des noms de famille
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Norsca
      Prénom - TALD Regional Supplement: Raiders of the North
      Nom - TALD Core Rulebook, table des noms de famille
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    Les Terres désolées
      TALD Regional Supplement: Ports of the Wasteland

  Choisir un nom&#xa0;:
    L&apos;Empire
      TALD Game Master’s Companion, listes de noms
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    Les Terres désolées
      TALD Regional Supplement: Ports of the Wasteland
    
Elfe sylvain&#xa0;:
  TALD Bestiary and Peoples, la langue elfique

Nain&#xa0;:
  TALD Bestiary and Peoples, forteresses et clans nains

Halfelin&#xa0;:
  Aucun livre de TALD ne donne de noms de Halfelins&#xa0;:
  ceux-ci ont donc été réunis ailleurs&#xa0;:
  - d’anciens registres paroissiaux de campagne
  - des listes de prénoms anglais traditionnels
  - des noms de plantes de haies et d’herbes des champs
  - des noms de champs et de fermes de comtés ruraux</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TALD Name Generator, in gold letters between two dice</source>
        <translation>TALD Name Generator, en lettres d’or entre deux dés</translation>
    </message>
    <message>
        <source>Where are the names from?</source>
        <translation>D’où viennent les noms&#xa0;?</translation>
    </message>
</context>
<context>
    <name>tald::TfrmMain</name>
    <message>
        <source>Race</source>
        <translation>Peuple</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Random Name</source>
        <translation>Nom au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Pick a Name</source>
        <translation>&amp;Choisir un nom</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>A file of your tables no longer reads and is left out:</source>
        <translation>Un fichier de vos tables ne se lit plus et reste de côté&#xa0;:</translation>
    </message>
    <message>
        <source>Files of your tables no longer read and are left out:</source>
        <translation>Des fichiers de vos tables ne se lisent plus et restent de côté&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Your tables…</source>
        <translation>&amp;Vos tables…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>&amp;Écarter les noms déjà utilisés</translation>
    </message>
    <message>
        <source>Add to used &amp;names</source>
        <translation>Ajouter aux &amp;noms utilisés</translation>
    </message>
    <message>
        <source>%1 names have no gender.</source>
        <translation>Les noms de «&#xa0;%1&#xa0;» n’ont pas de genre.</translation>
    </message>
    <message>
        <source>%1 names are only male.</source>
        <translation>Les noms de «&#xa0;%1&#xa0;» sont uniquement masculins.</translation>
    </message>
    <message>
        <source>%1 names are only female.</source>
        <translation>Les noms de «&#xa0;%1&#xa0;» sont uniquement féminins.</translation>
    </message>
    <message>
        <source>%1 names have no region.</source>
        <translation>Les noms de «&#xa0;%1&#xa0;» n’ont pas de région.</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>… and %1 more files</source>
        <translation>… et %1 fichiers de plus</translation>
    </message>
</context>
<context>
    <name>tald::TfrmPicker</name>
    <message>
        <source>Forename?</source>
        <translation>Prénom&#xa0;?</translation>
    </message>
    <message>
        <source>Pick the character&apos;s forename.</source>
        <translation>Choisissez le prénom du personnage.</translation>
    </message>
    <message>
        <source>Now pick the character&apos;s surname.</source>
        <translation>Choisissez maintenant le nom de famille du personnage.</translation>
    </message>
    <message>
        <source>%1 who?</source>
        <translation>%1 qui&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You must select an item from the list.</source>
        <translation>Vous devez choisir un élément de la liste.</translation>
    </message>
</context>
<context>
    <name>tald::TfrmTables</name>
    <message>
        <source>Your tables</source>
        <translation>Vos tables</translation>
    </message>
    <message>
        <source>Files in &amp;force:</source>
        <translation>Fichiers en &amp;vigueur&#xa0;:</translation>
    </message>
    <message>
        <source>Files in force</source>
        <translation>Fichiers en vigueur</translation>
    </message>
    <message>
        <source>&amp;Add a file…</source>
        <translation>&amp;Ajouter un fichier…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Used &amp;names:</source>
        <translation>&amp;Noms utilisés&#xa0;:</translation>
    </message>
    <message>
        <source>Used names</source>
        <translation>Noms utilisés</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>&amp;Écarter les noms déjà utilisés</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 (in place of %2)</source>
        <translation>%1 (à la place de %2)</translation>
    </message>
    <message>
        <source>Add a file of tables</source>
        <translation>Ajouter un fichier de tables</translation>
    </message>
    <message>
        <source>Tables (*.json *.txt);;All files (*)</source>
        <translation>Tables (*.json *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Which table?</source>
        <translation>Quelle table&#xa0;?</translation>
    </message>
    <message>
        <source>The table whose entries the list takes the place of:</source>
        <translation>La table dont la liste remplace les entrées&#xa0;:</translation>
    </message>
    <message>
        <source>The campaign&apos;s used names</source>
        <translation>Les noms déjà utilisés de la campagne</translation>
    </message>
    <message>
        <source>Names (*.txt);;All files (*)</source>
        <translation>Noms (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
</TS>
