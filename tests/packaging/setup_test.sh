#!/bin/sh
# The set-up of ./play.sh, ./test.sh and ./web.sh for a user who is neither
# root nor has sudo: each stops before building, names the missing packages
# and the command to run as root instead (not "sudo: not found"); a sudo
# that refuses brings the same advice; with nothing missing the set-up says
# nothing and goes on. The user is nobody (when the test runs as root) or
# the one running it. Which packages are installed, and sudo, are stand-ins
# on a PATH of their own, so nothing is ever installed.
# usage: setup_test.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/porpor-setup-XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail=0
out=""
# check WHAT STATUS: a line per check; a failed one shows what the command printed.
check() {
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAILED: $1"; echo "$out" | sed 's/^/  | /'; fail=1; fi
}

# Three PATHs: nothing installed; nothing installed and a sudo that refuses;
# everything installed. Each holds only what the scripts may call.
for bin in none refusing all; do
  mkdir "$work/$bin"
  for tool in dirname id; do ln -s "$(command -v $tool)" "$work/$bin/$tool"; done
done
printf '#!/bin/sh\necho "dpkg-query: no packages found matching $3" >&2\nexit 1\n' > "$work/none/dpkg-query"
cp "$work/none/dpkg-query" "$work/refusing/dpkg-query"
printf '#!/bin/sh\necho "Sorry, user $(id -un) is not allowed to execute %s as root."\nexit 1\n' "'apt-get'" \
  > "$work/refusing/sudo"
printf '#!/bin/sh\nprintf "install ok installed"\n' > "$work/all/dpkg-query"
chmod 755 "$work"/*/*

# Runs a command as a user without root, with one of the PATHs.
as_user() {
  path=$1
  shift
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$path" HOME=/nonexistent "$@"
  else
    env -i PATH="$path" HOME="$HOME" "$@"
  fi
}
as_user "$work/none" "$src/setup.sh" --bogus > /dev/null 2>&1
if [ $? -ne 2 ]; then
  echo "setup test skipped: the user without root cannot run $src/setup.sh"
  exit 77
fi

for cmd in play.sh test.sh web.sh; do
  out=$(as_user "$work/none" "$src/$cmd" 2>&1)
  rc=$?
  [ $rc -ne 0 ] && [ $rc -ne 127 ]; check "$cmd without root or sudo stops with an error of its own (exit $rc)" $?
  case "$out" in *"not found"*) false ;; *) true ;; esac
  check "$cmd names no missing program" $?
  case "$out" in *"Run this as root"*"apt-get update && apt-get install -y build-essential cmake "*) true ;; *) false ;; esac
  check "$cmd says what to run as root" $?
  [ -z "${out##*missing:*build-essential*}" ]; check "$cmd names the missing packages" $?
done
out=$(as_user "$work/none" "$src/test.sh" 2>&1)
case "$out" in *"install -y "*" libgtest-dev "*) true ;; *) false ;; esac
check "test.sh's command holds the test suite's packages" $?
out=$(as_user "$work/none" "$src/web.sh" 2>&1)
case "$out" in *"apt-get install -y --no-install-recommends emscripten libstb-dev"*) true ;; *) false ;; esac
check "web.sh's command holds the browser build's packages, without their recommendations" $?

out=$(as_user "$work/refusing" "$src/play.sh" 2>&1)
rc=$?
[ $rc -eq 1 ]; check "play.sh with a sudo that refuses stops (exit $rc)" $?
case "$out" in *"sudo could not install them"*"apt-get update && apt-get install -y build-essential"*) true ;; *) false ;; esac
check "and says what to run as root" $?

out=$(as_user "$work/all" "$src/setup.sh" --test --web-test 2>&1)
rc=$?
[ $rc -eq 0 ] && [ -z "$out" ]; check "with everything installed the set-up says nothing and succeeds" $?

exit $fail
