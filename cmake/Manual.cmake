# The user manual: docs/manual/<language>/*.md made into HTML pages with cmark-gfm (Debian package
# cmark-gfm; tables are in its extensions), with the pictures and the style sheet, in the program
# folder's manual/ folder, where "Hjälp" opens them. Installed with the delivered data.
find_program(VELMORA_CMARK cmark-gfm REQUIRED)

set(VELMORA_MANUAL_DIR ${VELMORA_PROGRAM_DIR}/manual)
set(manual_outputs)

file(GLOB manual_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/*/*.md)
foreach(page ${manual_pages})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/docs/manual ${page})
  get_filename_component(lang_dir ${rel} DIRECTORY)
  get_filename_component(name ${rel} NAME_WE)
  set(out ${VELMORA_MANUAL_DIR}/${lang_dir}/${name}.html)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_MANUAL_DIR}/${lang_dir}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${VELMORA_CMARK} -DMD=${page} -DOUT=${out} -DLANG=${lang_dir}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/ManualPage.cmake
    DEPENDS ${page} ${CMAKE_SOURCE_DIR}/cmake/ManualPage.cmake
    COMMENT "Manual page ${lang_dir}/${name}.html" VERBATIM)
  list(APPEND manual_outputs ${out})
endforeach()

file(GLOB manual_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/*/img/*.png
     ${CMAKE_SOURCE_DIR}/docs/manual/manual.css)
foreach(file ${manual_files})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/docs/manual ${file})
  set(out ${VELMORA_MANUAL_DIR}/${rel})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${out}
    DEPENDS ${file} VERBATIM)
  list(APPEND manual_outputs ${out})
endforeach()

add_custom_target(manual ALL DEPENDS ${manual_outputs})
add_dependencies(velmora manual)

install(DIRECTORY ${VELMORA_MANUAL_DIR} DESTINATION share/velmora)
