# The version resource of an executable: a VS_VERSIONINFO block with the fixed file version, one
# string table for English (United Kingdom), code page 1252 ("080904E4"), and its translation.
#
#   tald_add_version_resource(<target>
#     FILE_VERSION <a.b.c.d>      fixed file and product version, and the FileVersion string
#     [PRODUCT_VERSION <text>]    the ProductVersion string (default "1.0.0.0")
#     [FILE_DESCRIPTION <text>]   FileDescription, which Windows shows as the file's name in Task
#                                 Manager and the file's properties (default empty)
#     [COMPANY <text>]            CompanyName (default TALD_MAKER_NAME)
#     [COPYRIGHT <text>]          LegalCopyright (default TALD_CREDIT_LINE)
#     [PRODUCT_NAME <text>]       ProductName (default "TALD Name Generator")
#     [COMMENTS <text>])          Comments (default "A name generator for TALD PCs and NPCs.")
#
# Call it in the directory that creates <target>. On Windows it adds a resource script; elsewhere
# it adds a generated source that puts the block into the ELF section ".tald_version", which the
# platform layer (platform/version) reads back from the running program's file. The source goes
# straight into the target: inside a static library nothing would pull it into the link.

set(TALD_MAKER_NAME "The TALD Name Generator developers" CACHE STRING
  "Maker's name, shown as CompanyName in the version resource")
set(TALD_CREDIT_LINE "TALD Name Generator, 2026" CACHE STRING
  "Credit line (name and year), shown as LegalCopyright in the version resource")

function(tald_add_version_resource target)
  cmake_parse_arguments(PARSE_ARGV 1 arg ""
    "FILE_VERSION;PRODUCT_VERSION;FILE_DESCRIPTION;COMPANY;COPYRIGHT;PRODUCT_NAME;COMMENTS" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tald_add_version_resource: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "tald_add_version_resource: no target ${target}")
  endif()
  if(NOT arg_FILE_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "tald_add_version_resource: FILE_VERSION wants a.b.c.d, "
      "got '${arg_FILE_VERSION}'")
  endif()
  foreach(i RANGE 1 4)
    if(CMAKE_MATCH_${i} GREATER 65535)
      message(FATAL_ERROR "tald_add_version_resource: '${arg_FILE_VERSION}' has a part above 65535")
    endif()
  endforeach()
  set(part1 ${CMAKE_MATCH_1})
  set(part2 ${CMAKE_MATCH_2})
  set(part3 ${CMAKE_MATCH_3})
  set(part4 ${CMAKE_MATCH_4})
  foreach(pair
      "PRODUCT_VERSION|1.0.0.0"
      "FILE_DESCRIPTION|"
      "COMPANY|${TALD_MAKER_NAME}"
      "COPYRIGHT|${TALD_CREDIT_LINE}"
      "PRODUCT_NAME|TALD Name Generator"
      "COMMENTS|A name generator for TALD PCs and NPCs.")
    string(FIND "${pair}" "|" bar)
    string(SUBSTRING "${pair}" 0 ${bar} name)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${pair}" ${bar} -1 default)
    if(NOT DEFINED arg_${name})
      set(arg_${name} "${default}")
    endif()
  endforeach()

  foreach(name PRODUCT_VERSION FILE_DESCRIPTION COMPANY COPYRIGHT PRODUCT_NAME COMMENTS)
    if(arg_${name} MATCHES ";")
      message(FATAL_ERROR "tald_add_version_resource: ${name} may not contain ';'")
    endif()
  endforeach()

  # The string table, in the order the block holds it.
  set(keys CompanyName FileDescription FileVersion InternalName LegalCopyright LegalTrademarks
    OriginalFilename ProductName ProductVersion Comments)
  set(values "${arg_COMPANY}" "${arg_FILE_DESCRIPTION}" "${arg_FILE_VERSION}" "" "${arg_COPYRIGHT}" "" ""
    "${arg_PRODUCT_NAME}" "${arg_PRODUCT_VERSION}" "${arg_COMMENTS}")

  if(WIN32)
    set(rc_values "")
    foreach(key value IN ZIP_LISTS keys values)
      string(REPLACE "\"" "\"\"" value "${value}")
      string(APPEND rc_values "      VALUE \"${key}\", \"${value}\"\n")
    endforeach()
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
    file(CONFIGURE OUTPUT "${rc}" @ONLY CONTENT [[
#pragma code_page(65001)
#include <winver.h>
VS_VERSION_INFO VERSIONINFO
  FILEVERSION @part1@,@part2@,@part3@,@part4@
  PRODUCTVERSION @part1@,@part2@,@part3@,@part4@
  FILEFLAGSMASK VS_FFI_FILEFLAGSMASK
  FILEFLAGS 0x0L
  FILEOS VOS_NT_WINDOWS32
  FILETYPE VFT_APP
  FILESUBTYPE VFT2_UNKNOWN
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "080904E4"
    BEGIN
@rc_values@    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x809, 1252
  END
END
]])
    target_sources(${target} PRIVATE "${rc}")
    return()
  endif()

  set(args --file-version "${arg_FILE_VERSION}" --product-version "${arg_FILE_VERSION}")
  foreach(key value IN ZIP_LISTS keys values)
    list(APPEND args --string "${key}=${value}")
  endforeach()
  # The arguments also go into a file that only changes when they do, so that every generator
  # (not only those that track command lines) regenerates the block after a change.
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_resource.cpp")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_resource.args")
  string(REPLACE ";" "\n" stamp_text "${args}")
  file(CONFIGURE OUTPUT "${stamp}" CONTENT "${stamp_text}\n")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND tald_make_version_resource --output "${out}" ${args}
    DEPENDS tald_make_version_resource "${stamp}"
    COMMENT "Generating the version resource of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# The application manifest of a program for Windows: the UTF-8 code page, so that the program's
# narrow strings (its arguments, the C library's file names, its messages) hold any script's
# text and paths from any folder work; paths past MAX_PATH; and sharp drawing on each monitor at
# its own scale. It asks for the user's own rights. A no-op elsewhere.
function(tald_add_windows_manifest target)
  if(NOT WIN32)
    return()
  endif()
  set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
  file(CONFIGURE OUTPUT "${manifest}" @ONLY CONTENT [[
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="TALD.NameGenerator.@target@" version="@PROJECT_VERSION@"/>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
    </application>
  </compatibility>
  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>
      <longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>
    </windowsSettings>
  </application>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
</assembly>
]])
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_manifest.rc")
  # 1 is the manifest a process is created with, 24 its resource type (RT_MANIFEST).
  file(CONFIGURE OUTPUT "${rc}" CONTENT "1 24 \"${manifest}\"\n")
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${manifest}")
  target_sources(${target} PRIVATE "${rc}")
endfunction()
