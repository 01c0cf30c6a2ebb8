#!/usr/bin/env bash
# Fails when the shared library exports a symbol that belongs to one of its
# internal namespaces (ktsql, ndata_text, baseclass, vector_entity, and every
# namespace whose name holds "detail"), or a template instantiated over one.
# The names are those of `nm -D --defined-only`, demangled; parameter types are
# not looked at (an exported class may take an internal type in a private
# member). The standard library's own std::__detail is not ours and passes.
set -euo pipefail

lib=${1:?usage: scripts/check-exports.sh path/to/librebardata.so}
[ -f "$lib" ] || { echo "no library at $lib" >&2; exit 1; }

symbols=$(nm -D --defined-only -C "$lib" | cut -d' ' -f3-)
if [ -z "$symbols" ]; then
  echo "$lib exports nothing" >&2
  exit 1
fi

bad=$(awk '
  # The name up to its parameter list: the first "(" outside template
  # brackets, with the operators that contain brackets set aside first.
  function qualifier(name,    i, c, depth) {
    gsub(/operator(<<=|>>=|<<|>>|<=|>=|->\*|->|<|>|\(\))/, "operator_", name)
    depth = 0
    for (i = 1; i <= length(name); i++) {
      c = substr(name, i, 1)
      if (c == "<" || c == "{") depth++
      else if (c == ">" || c == "}") depth--
      else if (c == "(" && depth == 0) return substr(name, 1, i - 1)
    }
    return name
  }
  {
    name = $0
    while (sub(/^(vtable for |typeinfo for |typeinfo name for |VTT for |construction vtable for |guard variable for |non-virtual thunk to |virtual thunk to |covariant return thunk to |TLS init function for |TLS wrapper function for )/, "", name)) {}
    q = qualifier(name)
    if (q ~ /(^|[ <,(*&])(ktsql|ndata_text|baseclass|vector_entity|[A-Za-z0-9]*detail[A-Za-z0-9_]*|[A-Za-z0-9][A-Za-z0-9_]*_detail[A-Za-z0-9_]*)::/) print $0
  }' <<<"$symbols")

if [ -n "$bad" ]; then
  echo "$lib exports $(wc -l <<<"$bad") symbols of internal namespaces, among them:" >&2
  head -n 40 <<<"$bad" >&2
  exit 1
fi
echo "exports: $(wc -l <<<"$symbols") symbols, none internal"
