# cmake -DARCHIVE=core.sox -DOUTPUT=core_digest.cpp -P write_digest.cmake

file(MD5 "${ARCHIVE}" digest)
file(WRITE "${OUTPUT}" "#include \"program/core_digest.h\"\n\n"
                       "const std::string_view kCoreDigest = \"${digest}\";\n")
