-- TALVON-Export demo database: the TALVON source documents, the export tables
-- and the call log of o_transfer_talvon. Loaded into the database talvon_export
-- by scripts/testdb and scripts/demodb.
CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public;

-- Login roles that may run the transfer are made members of this role.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'talvon_transfer') THEN
        CREATE ROLE talvon_transfer NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA talvon;
CREATE SCHEMA export;

-- The records of the TALVON system, one per dated document.
CREATE TABLE talvon.documents (
    id            integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    document_no   text          NOT NULL UNIQUE,
    document_date timestamp     NOT NULL,
    client        text          NOT NULL,
    amount        numeric(12,2) NOT NULL
);
CREATE INDEX documents_date_idx ON talvon.documents (document_date);

-- The pairs that o_transfer_talvon accepts. Only a crypt() hash is stored.
CREATE TABLE export.transfer_credentials (
    user_name text PRIMARY KEY,
    pass_hash text NOT NULL
);

-- One row per successful call: when, from which date, by whom, how much and
-- over which server session.
-- The password is never recorded.
CREATE TABLE export.transfer_calls (
    id             integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    called_at      timestamptz NOT NULL DEFAULT clock_timestamp(),
    data_incep     timestamp   NOT NULL,
    user_name      text        NOT NULL,
    exported_count integer     NOT NULL DEFAULT 0,
    backend_pid    integer     NOT NULL DEFAULT pg_backend_pid()
);

-- The exported copies. The unique source_id is what keeps a record from being
-- exported twice, also when two transfers run at the same time.
CREATE TABLE export.documents (
    source_id     integer       PRIMARY KEY REFERENCES talvon.documents (id),
    document_no   text          NOT NULL,
    document_date timestamp     NOT NULL,
    client        text          NOT NULL,
    amount        numeric(12,2) NOT NULL,
    call_id       integer       NOT NULL REFERENCES export.transfer_calls (id),
    exported_at   timestamptz   NOT NULL DEFAULT clock_timestamp()
);

REVOKE ALL ON SCHEMA talvon, export FROM PUBLIC;
