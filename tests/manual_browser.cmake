# "Hjälp" opens the installed manual in the user's browser. This installs the program as the package
# does, opens the contents page and the first task page of each language in headless Chromium, and
# checks what a reader would see: the page's title as text and its picture drawn. The screenshots
# are left in OUT for a person to look at.
# cmake -DBUILD=<build folder> -DOUT=<folder> -DCHROMIUM=<chromium> -P manual_browser.cmake
if(NOT CHROMIUM)
  message(FATAL_ERROR "chromium is missing (scripts/test installs it)")
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}/prefix
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

# The title each language's first task page begins with, as the reader sees it.
set(title_sv "Kom igång")
set(title_en "Getting started")
set(title_da "Kom i gang")
set(title_no "Kom i gang")

set(browser ${CHROMIUM} --headless=new --no-sandbox --disable-gpu --user-data-dir=${OUT}/profile)
set(faults)
foreach(lang sv en da no)
  set(manual ${OUT}/prefix/share/velmora/manual/${lang})
  foreach(page index getting-started)
    if(NOT EXISTS ${manual}/${page}.html)
      list(APPEND faults "${lang}/${page}.html is not installed")
      continue()
    endif()
    execute_process(COMMAND ${browser} --window-size=1280,900 --screenshot=${OUT}/${lang}-${page}.png
                            file://${manual}/${page}.html
                    OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
    # A blank page of this size compresses to a few kilobytes; a page with text is far larger.
    file(SIZE ${OUT}/${lang}-${page}.png shot_size)
    if(shot_size LESS 20000)
      list(APPEND faults "${lang}/${page}.html looks empty in the browser (${shot_size} bytes)")
    endif()
  endforeach()
  # Printed to PDF by the browser, the task page must carry its title as text and its picture as an
  # image: a picture that is not installed, or a wrong path to it, draws nothing.
  execute_process(COMMAND ${browser} --no-pdf-header-footer --print-to-pdf=${OUT}/${lang}.pdf
                          file://${manual}/getting-started.html
                  OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  execute_process(COMMAND pdftotext ${OUT}/${lang}.pdf - OUTPUT_VARIABLE text ERROR_QUIET)
  if(NOT text MATCHES "${title_${lang}}")
    list(APPEND faults "${lang}/getting-started.html does not show \"${title_${lang}}\"")
  endif()
  execute_process(COMMAND pdfimages -list ${OUT}/${lang}.pdf OUTPUT_VARIABLE images ERROR_QUIET)
  if(NOT images MATCHES "\n +1 +0 +image")
    list(APPEND faults "${lang}/getting-started.html draws no picture")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
