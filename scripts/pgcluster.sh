# Shared by scripts/testdb and scripts/demodb (sourced, not run): a private
# PostgreSQL 15 cluster on loopback with scram-sha-256, its socket in a private
# directory, and the TALVON-Export schema of sql/ loaded into talvon_export.
# PostgreSQL refuses to run as root, so as root the server runs as the system
# user postgres.
# For tests that cut the network path to the server: with TT_PG_NETNS set the
# server runs inside that network namespace, with TT_PG_LISTEN it also listens
# on that address, and TT_PG_CLIENT is the one further client address allowed
# to log in (with a password, like loopback).

pg_bin=${TT_PG_BIN:-/usr/lib/postgresql/15/bin}
pg_sql_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../sql" && pwd)

if [ "$(id -u)" -eq 0 ]; then
    pg_owner=postgres
else
    pg_owner=$(id -un)
fi

# Runs a command as the cluster's owner, inside TT_PG_NETNS when it is set
# (which needs root).
pg_as_owner_in_netns() {
    if [ -z "${TT_PG_NETNS:-}" ]; then
        pg_as_owner "$@"
    elif [ "$(id -u)" -eq 0 ]; then
        (cd / && ip netns exec "$TT_PG_NETNS" runuser -u "$pg_owner" -- "$@")
    else
        echo "a server in a network namespace needs root" >&2
        return 1
    fi
}

# Runs a command as the cluster's owner.
pg_as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        # From / so that a caller's directory the owner cannot enter does not matter.
        (cd / && runuser -u "$pg_owner" -- "$@")
    else
        "$@"
    fi
}

# A random secret of letters and digits, safe inside SQL and INI texts.
pg_secret() {
    head -c 64 /dev/urandom | base64 -w0 | tr -dc 'A-Za-z0-9' | cut -c1-24
}

pg_port_free() {
    ! ss -Hltn "sport = :$1" 2>/dev/null | grep -q .
}

# Prints a free loopback TCP port from the given range.
pg_pick_port() {
    local from=$1 to=$2 port
    for _ in $(seq 200); do
        port=$((from + RANDOM % (to - from)))
        if pg_port_free "$port"; then
            echo "$port"
            return 0
        fi
    done
    echo "no free port between $from and $to" >&2
    return 1
}

# pg_init <pgdir> <superuser> <superpassword>: a new cluster under <pgdir>
# (data/, sock/, server.log), owned by the cluster owner.
pg_init() {
    local dir=$1 su=$2 supw=$3
    mkdir -p "$dir"
    chown "$pg_owner" "$dir"
    chmod 700 "$dir"
    pg_as_owner mkdir -p "$dir/sock"
    local pwfile
    pwfile=$(pg_as_owner mktemp "$dir/pw.XXXXXX")
    printf '%s\n' "$supw" | pg_as_owner tee "$pwfile" >/dev/null
    pg_as_owner "$pg_bin/initdb" -D "$dir/data" -U "$su" --pwfile="$pwfile" \
        -E UTF8 --locale=C.UTF-8 --auth-local=trust --auth-host=scram-sha-256 >"$dir/initdb.log" 2>&1 || {
        cat "$dir/initdb.log" >&2
        rm -f "$pwfile"
        return 1
    }
    rm -f "$pwfile"
    # Loopback only (plus the one client of TT_PG_CLIENT); the socket
    # directory is private to the owner.
    pg_as_owner tee "$dir/data/pg_hba.conf" >/dev/null <<HBA
local all all                trust
host  all all 127.0.0.1/32   scram-sha-256
HBA
    if [ -n "${TT_PG_CLIENT:-}" ]; then
        printf 'host  all all %s/32   scram-sha-256\n' "$TT_PG_CLIENT" |
            pg_as_owner tee -a "$dir/data/pg_hba.conf" >/dev/null
    fi
    pg_as_owner tee -a "$dir/data/postgresql.conf" >/dev/null <<CONF
listen_addresses = '127.0.0.1${TT_PG_LISTEN:+,$TT_PG_LISTEN}'
unix_socket_directories = '$dir/sock'
password_encryption = 'scram-sha-256'
ssl = off
CONF
}

# pg_start <pgdir> <port>: starts the server and waits until it accepts.
pg_start() {
    local dir=$1 port=$2
    pg_as_owner_in_netns "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-p $port" start >/dev/null
}

pg_running() {
    [ -d "$1/data" ] && pg_as_owner "$pg_bin/pg_ctl" -D "$1/data" status >/dev/null 2>&1
}

pg_stop() {
    if pg_running "$1"; then
        pg_as_owner "$pg_bin/pg_ctl" -D "$1/data" -m fast -w -t 60 stop >/dev/null
    fi
}

# pg_psql <pgdir> <port> <superuser> <database> [psql args]: over the socket.
pg_psql() {
    local dir=$1 port=$2 su=$3 db=$4
    shift 4
    "$pg_bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/sock" -p "$port" -U "$su" -d "$db" "$@"
}

# pg_load <pgdir> <port> <superuser> <appuser> <apppassword>: creates
# talvon_export, loads sql/*.sql and adds the login role that runs the transfer.
pg_load() {
    local dir=$1 port=$2 su=$3 app=$4 apppw=$5 f
    pg_psql "$dir" "$port" "$su" postgres -c "CREATE DATABASE talvon_export"
    for f in "$pg_sql_dir"/*.sql; do
        pg_psql "$dir" "$port" "$su" talvon_export -f "$f" >/dev/null
    done
    # Fed on stdin so the password never shows on a command line.
    printf "CREATE ROLE %s LOGIN PASSWORD '%s' IN ROLE talvon_transfer;\n" "$app" "$apppw" |
        pg_psql "$dir" "$port" "$su" talvon_export -f - >/dev/null
}

# pg_write_ini <file> <port> <dbuser> <dbpassword>: the program's settings file
# for this cluster, readable by its owner only. The transfer pair keeps its
# built-in default, which the sample data accepts.
pg_write_ini() {
    local file=$1 port=$2 user=$3 pw=$4
    (
        umask 077
        cat >"$file" <<INI
; Written by transTalvon's scripts for a private demo/test database.
[database]
server=127.0.0.1
port=$port
user=$user
password=$pw
INI
    )
}
