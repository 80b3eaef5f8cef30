# Sourced by scripts/run.sh (not run on its own): the documents folder of a client of the local
# service. The clients of one machine that share the service each take a folder no other running
# client holds (its settings file and remembered logins), so a client never logs in with the nick
# another one remembers and throws that one off. The user's own documents folder comes first:
# the first client takes it, and so does the next one started after it ended, whichever others
# still run; while a client holds it, the next one takes the first free one of STATE/clients/2,
# 3, ... A lock, held by the calling shell (and the client it starts) for as long as it runs, marks
# a folder as held: STATE/clients/own.lock for the user's own folder, .lock in each other one. A
# folder keeps its settings for the next time. DEDO_DOCUMENTS_DIR set by the user wins.
#
# own_documents_folder STATE: leaves DEDO_DOCUMENTS_DIR unset for the user's own folder, or
# exports it (an absolute path); says which folder it is.
own_documents_folder() {
  [ -n "${DEDO_DOCUMENTS_DIR:-}" ] && return 0
  local state="$1" slot=2 dir
  mkdir -p "$state/clients"
  exec {client_documents_lock}>"$state/clients/own.lock"
  if flock -n "$client_documents_lock"; then
    echo "This client keeps its settings and remembered logins in your own documents folder."
    return 0
  fi
  exec {client_documents_lock}>&-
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
  echo "Your own documents folder is held by another client of this machine: this one keeps its settings and remembered logins in $DEDO_DOCUMENTS_DIR (client $slot)."
}
