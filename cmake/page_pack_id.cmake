# Gives the page's script the pack's own id: the file packager writes a random one into it at
# every link (for a cache of the pack this page does not use), which would make every build new.
#   cmake -DSCRIPT=tavrelle.js -DPACK=tavrelle.data -P page_pack_id.cmake
file(READ ${SCRIPT} script)
string(REGEX MATCH "\"package_uuid\": *\"[^\"]*\"" random "${script}")
if(NOT random)
  message(FATAL_ERROR "${SCRIPT} names no package_uuid")
endif()
file(SHA256 ${PACK} sum)
# In the shape of a UUID, from the first 32 digits of the pack's SHA-256.
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id ${sum})
string(REPLACE "${random}" "\"package_uuid\": \"${id}\"" script "${script}")
file(WRITE ${SCRIPT} "${script}")
