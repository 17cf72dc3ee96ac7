# cmake -DBUILD_DIR=... -DDEST=... -P InstallTest.cmake
# Installs the build under DEST with prefix /usr, then starts the installed
# lumora-cli with no folder given: it must find its text in share/lumora.
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}")
endif()

foreach(f usr/bin/lumora usr/bin/lumora-cli usr/share/lumora/old.txt usr/share/lumora/New.txt
          usr/share/lumora/bible.html usr/share/lumora/bib.dic usr/share/lumora/dic.inx
          usr/share/applications/org.kestrin.Lumora.desktop
          usr/share/lumora/bible.tes
          usr/share/metainfo/org.kestrin.Lumora.metainfo.xml
          usr/share/icons/hicolor/scalable/apps/org.kestrin.Lumora.svg
          usr/share/icons/hicolor/48x48/apps/org.kestrin.Lumora.png
          usr/share/man/man1/lumora-cli.1)
  if(NOT EXISTS ${DEST}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# Started from elsewhere, with no LUMORA_HOME, the installed program finds
# its data beside bin/ and nothing next to the build.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LUMORA_HOME
                        ${DEST}/usr/bin/lumora-cli passage Mt.5:3
                WORKING_DIRECTORY ${DEST}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Blessed are the poor in spirit")
  message(FATAL_ERROR "installed lumora-cli: status ${rc}\n${out}\n${err}")
endif()

# The dictionary travels with it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LUMORA_HOME
                        ${DEST}/usr/bin/lumora-cli dict abraham
                WORKING_DIRECTORY ${DEST}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^ABRAHAM\n")
  message(FATAL_ERROR "installed lumora-cli dict: status ${rc}\n${out}\n${err}")
endif()

# Its user folder is the user's own data folder, never the shared one, even
# when the one who runs it could write there.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LUMORA_HOME XDG_DATA_HOME=${DEST}/xdg
                        ${DEST}/usr/bin/lumora-cli folders
                WORKING_DIRECTORY ${DEST}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "program: ${DEST}/usr/share/lumora\n"
   OR NOT out MATCHES "user: ${DEST}/xdg/Kestrin/Lumora")
  message(FATAL_ERROR "installed lumora-cli folders: status ${rc}\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${DEST})
