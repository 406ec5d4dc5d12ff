# Turns one file into a C++ source that defines a platform::EmbeddedFile.
# Called at build time: cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... -DNAME=... -P EmbedFile.cmake
file(READ "${INPUT}" content HEX)
string(LENGTH "${content}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"#include \"platform/embedded.hpp\"\n"
"namespace {\nconst unsigned char bytes[] = {\n${bytes}0x00};\n}\n"
"extern const platform::EmbeddedFile ${SYMBOL};\n"
"const platform::EmbeddedFile ${SYMBOL}{\"${NAME}\", reinterpret_cast<const char*>(bytes), ${size}};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
