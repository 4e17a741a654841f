# Run by cpack once the files are staged and before it packs them: the
# package's changelog.gz, signed by the package's maintainer (so a
# maintainer given to cpack with -D signs it too), compressed as Debian
# wants it (gzip -9n: no name, no time stamp).
set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/parchis")
if(NOT EXISTS "${doc}/copyright")
  message(FATAL_ERROR "changelog: no se encuentra ${doc}/copyright")
endif()
set(PARCHIS_MANTENEDOR_CAMBIOS "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
set(PARCHIS_FECHA_CAMBIOS "${CPACK_PARCHIS_FECHA_CAMBIOS}")
set(PROJECT_VERSION "${CPACK_PACKAGE_VERSION}")
configure_file("${CPACK_PARCHIS_CAMBIOS}" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "changelog: gzip falla")
endif()
