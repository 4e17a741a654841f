# The desktop entry and the metainfo in every language of the catalogues:
# their templates are written in Spanish, the texts' source language, and
# msgfmt adds each catalogue's translations; then English, which desktops
# and software centres take when they have none in the user's language,
# becomes the untranslated value and Spanish one more translation.
#   cmake -DMSGFMT=… -DTIPO=desktop|xml -DENTRADA=… -DSALIDA=… -DPO=… -P Traduce.cmake
execute_process(COMMAND ${MSGFMT} --${TIPO} --template=${ENTRADA} -d ${PO} -o ${SALIDA}.tmp
                RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "msgfmt --${TIPO} ${ENTRADA}: ${r}")
endif()
file(READ ${SALIDA}.tmp texto)
if(TIPO STREQUAL "desktop")
  string(REGEX REPLACE "\n(Name|GenericName|Comment|Keywords)=" "\n\\1[es]=" texto "${texto}")
  string(REGEX REPLACE "\n(Name|GenericName|Comment|Keywords)\\[en\\]=" "\n\\1=" texto "${texto}")
else()
  # The elements the catalogues translate; the component's name is the one
  # two spaces in.
  string(REGEX REPLACE "<(summary|p|li|caption|developer_name|keyword)>" "<\\1 xml:lang=\"es\">" texto "${texto}")
  string(REGEX REPLACE "\n  <name>" "\n  <name xml:lang=\"es\">" texto "${texto}")
  string(REGEX REPLACE "<(name|summary|p|li|caption|developer_name|keyword) xml:lang=\"en\">" "<\\1>" texto "${texto}")
endif()
if(NOT texto MATCHES "\n$")
  string(APPEND texto "\n")
endif()
file(WRITE ${SALIDA} "${texto}")
file(REMOVE ${SALIDA}.tmp)
