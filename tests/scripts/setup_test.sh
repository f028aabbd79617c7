#!/usr/bin/env bash
# Runs scripts/setup against a stand-in apt-get and dpkg-query, with a package lock of its own held by a process, and
# checks what the terminal shows, what goes to the log and what a failure says. Nothing is installed.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A copy of the project's scripts, so that the log goes to a build folder of the test's own.
mkdir -p "$scratch/root/scripts" "$scratch/bin"
cp "$source/scripts/setup" "$scratch/root/scripts/"
lock=$scratch/lock-frontend
: >"$lock"

cat >"$scratch/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
echo "${FAKE_INSTALLED:-not-installed}"
EOF
# Notes its arguments and whether the lock was free, says as much as dpkg does, reports status like apt, and fails
# when asked to.
cat >"$scratch/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "$*" >>"$FAKE_CALLS"
flock -n "$FAKE_LOCK" true || echo "started while the lock was held" >>"$FAKE_CALLS"
[[ " $* " == *" install "* ]] || exit 0
for ((i = 1; i <= 1300; i++)); do echo "Unpacking package-$i ..."; done
for percent in 10 40 80 100; do echo "dlstatus:1:$percent.0000:Retrieving file 1 of 2" >&2; done
for percent in 30 60 100; do echo "pmstatus:xauth:$percent.0000:Installing xauth" >&2; done
if [[ -n ${FAKE_FAILURE-} ]]; then
  echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
  exit 100
fi
EOF
cat >"$scratch/bin/sudo" <<'EOF'
#!/usr/bin/env bash
exec "$@"
EOF
chmod +x "$scratch/bin/"*

failures=0
check() {
  if ! eval "$2"; then
    echo "setup_test: $1; the setup showed:" >&2
    head -n 10 "$scratch/out" | sed 's/^/  | /' >&2
    failures=$((failures + 1))
  fi
}

# setup [VARIABLE=VALUE...]: runs the copy with the stand-ins, leaving its terminal output in $out and status in $status.
setup() {
  : >"$scratch/calls"
  status=0
  env PATH="$scratch/bin:$PATH" FAKE_CALLS="$scratch/calls" FAKE_LOCK="$lock" LEAFHARROW_PACKAGE_LOCKS="$lock" "$@" \
    "$scratch/root/scripts/setup" test 2>"$scratch/out" || status=$?
  out=$(cat "$scratch/out")
}
log=$scratch/root/build/setup.log

# Another package manager holds the lock until the setup says that it waits; then the setup installs quietly.
release=$scratch/release
flock "$lock" bash -c "until [[ -e $release ]]; do sleep 0.1; done" &
holder=$!
until ! flock -n "$lock" true; do sleep 0.05; done
(
  for ((tries = 0; tries < 100; tries++)); do
    ! grep -qs "waiting" "$scratch/out" || break
    sleep 0.1
  done
  touch "$release"
) &
setup
wait
check "it succeeds" '((status == 0))'
check "it says that it waits" '[[ $out == *"waiting for another package manager (flock, process $holder)"* ]]'
check "apt-get waits for the lock" '! grep -q "started while the lock was held" "$scratch/calls"'
check "apt-get waits for a lock taken meanwhile" 'grep -q "DPkg::Lock::Timeout=[0-9]* install " "$scratch/calls"'
check "xauth comes along, since xvfb-run needs it" 'grep -q "install.* xauth" "$scratch/calls"'
check "dpkg's output goes to the log" '(($(grep -cs "^Unpacking" "$log") == 1300))'
check "the terminal shows a short progress" '(($(wc -l <"$scratch/out") <= 8))'
check "the progress has its stages" '[[ $out == *"downloading 25% 50% 75% 100%"*"installing 25% 50% 75% 100%"* ]]'
check "the end names the log" '[[ $out == *"$log"* ]]'

# A failure shows apt's error and names the log.
setup FAKE_FAILURE=1
check "a failure is a failure" '((status == 1))'
check "a failure shows apt's error" '[[ $out == *"E: Sub-process /usr/bin/dpkg returned an error code (1)"* ]]'
check "a failure names the log" '[[ $out == *"is in $log"* ]]'

# Nothing missing: nothing to say and nothing to run.
setup FAKE_INSTALLED=installed
check "with all installed it is silent" '((status == 0)) && [[ -z $out && ! -s $scratch/calls ]]'

((failures == 0)) || exit 1
echo "setup_test: passed"
