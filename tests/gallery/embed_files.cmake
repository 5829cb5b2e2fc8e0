# cmake -DFOLDER=... -DOUTPUT=... -P embed_files.cmake writes the source of FixtureFiles().
file(GLOB_RECURSE paths RELATIVE ${FOLDER} ${FOLDER}/*)
set(rows "")
foreach(path IN LISTS paths)
  file(READ ${FOLDER}/${path} hex HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
  string(APPEND rows "{\"${path}\", \"${bytes}\"sv},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"tests/gallery/fixture_files.h\"
using namespace std::literals;
std::vector<korvel::FixtureFile> korvel::FixtureFiles() { return {\n${rows}}; }
")
