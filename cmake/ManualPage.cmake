# Turns one page of the manual (Markdown) into an HTML page with the manual's frame.
# cmake -DCMARK=... -DMD=page.md -DOUT=page.html -DLANG=sv -DVERSION=x.y.z -P ManualPage.cmake
file(READ "${MD}" markdown)
string(REPLACE "@VELMORA_VERSION@" "${VERSION}" markdown "${markdown}")
# The title is the page's first heading.
string(REGEX MATCH "^# ([^\n]*)" heading "${markdown}")
set(title "${CMAKE_MATCH_1}")
if(title STREQUAL "")
  message(FATAL_ERROR "${MD}: the page must begin with a heading (# ...)")
endif()

# cmark-gfm reads a file; the version is put into a copy beside the output.
file(WRITE "${OUT}.md" "${markdown}")
execute_process(COMMAND "${CMARK}" --extension table --extension autolink "${OUT}.md"
                OUTPUT_VARIABLE body RESULT_VARIABLE failed ERROR_VARIABLE errors)
file(REMOVE "${OUT}.md")
if(failed)
  message(FATAL_ERROR "${MD}: ${CMARK} failed: ${errors}")
endif()
# Pages link to each other by their Markdown names, so that the pages read well on their own too.
string(REGEX REPLACE "href=\"([A-Za-z0-9_-]+)\\.md" "href=\"\\1.html" body "${body}")

if(LANG STREQUAL "en")
  set(contents "Contents")
  set(manual "Velmora manual")
elseif(LANG STREQUAL "da")
  set(contents "Indhold")
  set(manual "Velmora – vejledning")
elseif(LANG STREQUAL "no")
  set(contents "Innhold")
  set(manual "Velmora – brukerveiledning")
else()
  set(contents "Innehåll")
  set(manual "Velmora – handbok")
endif()
# "no" is the manual's folder; the page's language for the browser is Norwegian Bokmål.
set(htmlLang "${LANG}")
if(LANG STREQUAL "no")
  set(htmlLang "nb")
endif()

file(WRITE "${OUT}" "<!DOCTYPE html>
<html lang=\"${htmlLang}\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<link rel=\"stylesheet\" href=\"../manual.css\">
</head>
<body>
<header><a href=\"index.html\">${manual}</a> · <a href=\"index.html\">${contents}</a></header>
<main>
${body}</main>
<footer>Velmora ${VERSION}</footer>
</body>
</html>
")
