# Sourced by scripts/run.sh (not run on its own): the documents folder of a client that joins a
# local service another client of this machine already uses. Each such client gets a folder of
# its own (its settings file and remembered logins), so it never logs in with the nick the first
# client remembers and throws that client off. The first free one of STATE/clients/2, 3, ... is
# taken; a lock on its .lock file, held by the calling shell (and the client it starts) for as
# long as it runs, keeps it from the next client, and the folder keeps its settings for the next
# time. DEDO_DOCUMENTS_DIR set by the user wins.
#
# own_documents_folder STATE: exports DEDO_DOCUMENTS_DIR (an absolute path) and says which
# folder it is.
own_documents_folder() {
  [ -n "${DEDO_DOCUMENTS_DIR:-}" ] && return 0
  local state="$1" slot=2 dir
  while :; do
    dir="$state/clients/$slot"
    mkdir -p "$dir"
    exec {client_documents_lock}>"$dir/.lock"
    flock -n "$client_documents_lock" && break
    exec {client_documents_lock}>&-
    slot=$((slot + 1))
  done
  DEDO_DOCUMENTS_DIR="$(cd "$dir" && pwd)"
  export DEDO_DOCUMENTS_DIR
  echo "This client keeps its settings and remembered logins in $DEDO_DOCUMENTS_DIR (client $slot)."
}
