<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Catalogue</name>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Wood Elf</source>
        <translation>Elfo silvano</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Enano</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>The Empire</source>
        <translation>El Imperio</translation>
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
        <translation>El Páramo</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>tald::OwnTableFiles</name>
    <message>
        <source>The settings file %1 is a folder; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>El archivo de ajustes %1 es una carpeta; sus tablas y nombres usados no se guardan para la próxima vez hasta que se quite.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file (a pipe or a device); your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>El archivo de ajustes %1 no es un archivo normal (una tubería o un dispositivo); sus tablas y nombres usados no se guardan para la próxima vez hasta que se quite.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 4 MiB, far larger than the program ever writes it; your tables and used names are not kept for the next run until it is taken away.</source>
        <translation>El archivo de ajustes %1 ocupa más de 4 MiB, mucho más de lo que el programa escribe nunca; sus tablas y nombres usados no se guardan para la próxima vez hasta que se quite.</translation>
    </message>
    <message>
        <source>The settings file %1 is not in the form the program writes, and what it could not read is left out.</source>
        <translation>El archivo de ajustes %1 no tiene la forma que escribe el programa, y lo que no se pudo leer se deja fuera.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1 (it or its folder may not be written, or the disk is full): your tables and used names stay in force until the program closes, but are not kept for the next run.</source>
        <translation>No se pudieron escribir los ajustes en %1 (quizá el archivo o su carpeta no admiten escritura, o el disco está lleno): sus tablas y nombres usados siguen en vigor hasta que se cierre el programa, pero no se guardan para la próxima vez.</translation>
    </message>
    <message>
        <source>the disk is full; make room on it and add the name again</source>
        <translation>el disco está lleno; libere espacio y vuelva a añadir el nombre</translation>
    </message>
    <message>
        <source>your share of the disk is used up; make room and add the name again</source>
        <translation>su cuota del disco se ha agotado; libere espacio y vuelva a añadir el nombre</translation>
    </message>
    <message>
        <source>the file is as large as it may grow here; start a new file of used names</source>
        <translation>el archivo ya tiene el mayor tamaño permitido aquí; empiece un archivo nuevo de nombres usados</translation>
    </message>
    <message>
        <source>the file may not be written; choose one you may write in Your tables</source>
        <translation>no se puede escribir en el archivo; elija en Tablas propias uno en el que pueda escribir</translation>
    </message>
    <message>
        <source>the disk is read-only; choose a file on another in Your tables</source>
        <translation>el disco es de solo lectura; elija en Tablas propias un archivo en otro</translation>
    </message>
    <message>
        <source>its folder is not there; choose the file again in Your tables</source>
        <translation>su carpeta no existe; vuelva a elegir el archivo en Tablas propias</translation>
    </message>
    <message>
        <source>Add to used names: %1: </source>
        <translation>Añadir a nombres usados: %1: </translation>
    </message>
    <message>
        <source>Add to used names: the name holds a line break or a control character (pasted with it, perhaps), which a file of names cannot keep; take it out of the name box and add the name again.</source>
        <translation>Añadir a nombres usados: el nombre contiene un salto de línea o un carácter de control (pegado con él, quizá), que un archivo de nombres no puede guardar; quítelo del cuadro del nombre y vuelva a añadir el nombre.</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device); choose a file in Your tables</source>
        <translation>no es un archivo normal (una carpeta, una tubería o un dispositivo); elija un archivo en Tablas propias</translation>
    </message>
    <message>
        <source> (the file is as it was)</source>
        <translation> (el archivo sigue como estaba)</translation>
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
        <translation>Humano:
  Nombre al azar:
    El Imperio
      Nombre - TALD Core Rulebook, tabla de nombres comunes
      Apellido - TALD Core Rulebook, tabla de apellidos
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Norsca
      Nombre - TALD Regional Supplement: Raiders of the North
      Apellido - TALD Core Rulebook, tabla de apellidos
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    El Páramo
      TALD Regional Supplement: Ports of the Wasteland

  Elegir un nombre:
    El Imperio
      TALD Game Master’s Companion, listas de nombres
    Bretonnia
      TALD Regional Supplement: The Courts of Bretonnia
    Estalia
      TALD Regional Supplement: The Southern Kingdoms
    Kislev
      TALD Regional Supplement: The Steppe and the Frost
    Tilea
      TALD Regional Supplement: The Southern Kingdoms
    El Páramo
      TALD Regional Supplement: Ports of the Wasteland
    
Elfo silvano:
  TALD Bestiary and Peoples, la lengua élfica

Enano:
  TALD Bestiary and Peoples, fortalezas y clanes enanos

Mediano:
  Ningún libro de TALD da nombres de Medianos, así que
  estos se reunieron en otras fuentes:
  - antiguos registros parroquiales rurales
  - listas de nombres de pila ingleses tradicionales
  - nombres de plantas de seto y hierbas del campo
  - nombres de campos y granjas de condados rurales</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>TALD Name Generator, in gold letters between two dice</source>
        <translation>TALD Name Generator, en letras doradas entre dos dados</translation>
    </message>
    <message>
        <source>Where are the names from?</source>
        <translation>¿De dónde vienen los nombres?</translation>
    </message>
</context>
<context>
    <name>tald::TfrmMain</name>
    <message>
        <source>Race</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Random Name</source>
        <translation>Nombre al &amp;azar</translation>
    </message>
    <message>
        <source>&amp;Pick a Name</source>
        <translation>&amp;Elegir un nombre</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>A file of your tables no longer reads and is left out:</source>
        <translation>Un archivo de sus tablas ya no se puede leer y queda fuera:</translation>
    </message>
    <message>
        <source>Files of your tables no longer read and are left out:</source>
        <translation>Varios archivos de sus tablas ya no se pueden leer y quedan fuera:</translation>
    </message>
    <message>
        <source>&amp;Your tables…</source>
        <translation>Tablas pr&amp;opias…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>&amp;Excluir los nombres usados</translation>
    </message>
    <message>
        <source>Add to used &amp;names</source>
        <translation>Añadir a los &amp;nombres usados</translation>
    </message>
    <message>
        <source>%1 names have no gender.</source>
        <translation>Los nombres de «%1» no tienen género.</translation>
    </message>
    <message>
        <source>%1 names are only male.</source>
        <translation>Los nombres de «%1» son solo masculinos.</translation>
    </message>
    <message>
        <source>%1 names are only female.</source>
        <translation>Los nombres de «%1» son solo femeninos.</translation>
    </message>
    <message>
        <source>%1 names have no region.</source>
        <translation>Los nombres de «%1» no tienen región.</translation>
    </message>
    <message>
        <source>Are you sure you want to Exit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>… and %1 more files</source>
        <translation>… y %1 archivos más</translation>
    </message>
</context>
<context>
    <name>tald::TfrmPicker</name>
    <message>
        <source>Forename?</source>
        <translation>¿Nombre?</translation>
    </message>
    <message>
        <source>Pick the character&apos;s forename.</source>
        <translation>Elija el nombre del personaje.</translation>
    </message>
    <message>
        <source>Now pick the character&apos;s surname.</source>
        <translation>Ahora elija el apellido del personaje.</translation>
    </message>
    <message>
        <source>%1 who?</source>
        <translation>¿%1 qué más?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You must select an item from the list.</source>
        <translation>Debe elegir un elemento de la lista.</translation>
    </message>
</context>
<context>
    <name>tald::TfrmTables</name>
    <message>
        <source>Your tables</source>
        <translation>Tablas propias</translation>
    </message>
    <message>
        <source>Files in &amp;force:</source>
        <translation>Archivos en &amp;vigor:</translation>
    </message>
    <message>
        <source>Files in force</source>
        <translation>Archivos en vigor</translation>
    </message>
    <message>
        <source>&amp;Add a file…</source>
        <translation>&amp;Añadir un archivo…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Used &amp;names:</source>
        <translation>&amp;Nombres usados:</translation>
    </message>
    <message>
        <source>Used names</source>
        <translation>Nombres usados</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>&amp;Keep used names out</source>
        <translation>E&amp;xcluir los nombres usados</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1 (in place of %2)</source>
        <translation>%1 (en lugar de %2)</translation>
    </message>
    <message>
        <source>Add a file of tables</source>
        <translation>Añadir un archivo de tablas</translation>
    </message>
    <message>
        <source>Tables (*.json *.txt);;All files (*)</source>
        <translation>Tablas (*.json *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Which table?</source>
        <translation>¿Qué tabla?</translation>
    </message>
    <message>
        <source>The table whose entries the list takes the place of:</source>
        <translation>La tabla cuyas entradas sustituye la lista:</translation>
    </message>
    <message>
        <source>The campaign&apos;s used names</source>
        <translation>Los nombres ya usados en la campaña</translation>
    </message>
    <message>
        <source>Names (*.txt);;All files (*)</source>
        <translation>Nombres (*.txt);;Todos los archivos (*)</translation>
    </message>
</context>
</TS>
