#!/bin/sh
# Every function the null backend defines is declared in the platform
# contract: with the null backend linking the game, the contract lists all
# the game needs of a backend. Usage: contract_lists_backend.sh HEADER OBJECT
header=$1
object=$2
status=0
count=0
for name in $(nm -C --defined-only "$object" | awk '$2 == "T" { sub(/\(.*/, "", $3); print $3 }' | sort -u); do
    count=$((count + 1))
    if ! grep -qE "(^|[^A-Za-z0-9_])$name\(" "$header"; then
        echo "$name is defined by the null backend but not declared in $header"
        status=1
    fi
done
if [ "$count" -lt 50 ]; then
    echo "only $count functions found in $object"
    status=1
fi
[ "$status" = 0 ] && echo "all $count functions of the null backend are in the contract"
exit $status
