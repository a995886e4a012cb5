# The functions a Windows program imports, one "DLL!Function" a line (the DLL in lower case),
# read from its import table with objdump. Source it.
imports_of() {
  i686-w64-mingw32-objdump -p "$1" | awk '
    /^[ \t]*DLL Name:/ { dll = tolower($3); next }
    /^[ \t]*$/ { next }
    dll != "" && /^[ \t]+[0-9a-f]+[ \t]+[0-9]+[ \t]+[A-Za-z_?@][A-Za-z0-9_?@$]*$/ { print dll "!" $3 }
  ' | sort -u
}
