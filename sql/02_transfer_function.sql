-- o_transfer_talvon: copies the TALVON documents dated on or after data_incep
-- that are not exported yet, after checking the caller's credential pair, and
-- returns the copied documents. Runs with the owner's rights; the callers only
-- need EXECUTE.
CREATE FUNCTION public.o_transfer_talvon(data_incep timestamp, "user" text, pas text)
RETURNS TABLE (document_id integer, document_no text, document_date timestamp)
LANGUAGE plpgsql
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
#variable_conflict use_column
DECLARE
    v_stored_hash text;
    v_call_id   integer;
    v_exported  integer;
BEGIN
    SELECT c.pass_hash INTO v_stored_hash
      FROM export.transfer_credentials c
     WHERE c.user_name = o_transfer_talvon."user";
    -- Unknown user, wrong or missing password: one answer for all three.
    IF v_stored_hash IS NULL OR pas IS NULL
       OR public.crypt(pas, v_stored_hash) IS DISTINCT FROM v_stored_hash THEN
        RAISE EXCEPTION 'Transfer refuzat: utilizator sau parola incorecta'
            USING ERRCODE = 'invalid_password';
    END IF;
    IF data_incep IS NULL THEN
        RAISE EXCEPTION 'Transfer refuzat: data de inceput lipseste'
            USING ERRCODE = 'null_value_not_allowed';
    END IF;

    INSERT INTO export.transfer_calls (data_incep, user_name)
    VALUES (o_transfer_talvon.data_incep, o_transfer_talvon."user")
    RETURNING id INTO v_call_id;

    RETURN QUERY
    WITH copied AS (
        INSERT INTO export.documents (source_id, document_no, document_date, client, amount, call_id)
        SELECT d.id, d.document_no, d.document_date, d.client, d.amount, v_call_id
          FROM talvon.documents d
         WHERE d.document_date >= o_transfer_talvon.data_incep
         ORDER BY d.id
        ON CONFLICT (source_id) DO NOTHING
        RETURNING export.documents.source_id, export.documents.document_no,
                  export.documents.document_date
    )
    SELECT c.source_id, c.document_no, c.document_date FROM copied c ORDER BY c.source_id;
    GET DIAGNOSTICS v_exported = ROW_COUNT;

    UPDATE export.transfer_calls t SET exported_count = v_exported WHERE t.id = v_call_id;
END
$$;

REVOKE ALL ON FUNCTION public.o_transfer_talvon(timestamp, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION public.o_transfer_talvon(timestamp, text, text) TO talvon_transfer;
