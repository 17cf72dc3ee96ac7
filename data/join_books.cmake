# Joins the authored introduction files into Books.dat: CR LF line ends and a
# closing ">" line, so the last introduction is closed like the others.
# Usage: cmake -DINPUTS=a|b|c -DOUTPUT=Books.dat -P join_books.cmake
string(REPLACE "|" ";" inputs "${INPUTS}")
set(text "")
foreach(input IN LISTS inputs)
  file(READ "${input}" part)
  string(APPEND text "${part}")
  if(NOT text MATCHES "\n$")
    string(APPEND text "\n")
  endif()
endforeach()
string(APPEND text ">\n")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
