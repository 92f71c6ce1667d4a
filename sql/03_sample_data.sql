-- Sample TALVON documents and the historical transfer credential pair, stored
-- as a bcrypt hash.
INSERT INTO export.transfer_credentials (user_name, pass_hash)
VALUES ('postgres', public.crypt('mivralot', public.gen_salt('bf', 8)));

INSERT INTO talvon.documents (document_no, document_date, client, amount)
SELECT format('TLV-%s', to_char(d, 'YYYYMMDD')) || '-' || n,
       d + make_interval(hours => 8 + n),
       (ARRAY['SC Alfa Trans SRL', 'SC Beta Marfa SA', 'PF Ionescu Maria',
              'SC Gama Log SRL'])[1 + (n + extract(day FROM d)::int) % 4],
       round((100 + 37.5 * n + extract(doy FROM d))::numeric, 2)
  FROM generate_series(date '2008-01-07', date '2008-06-30', interval '9 days') AS g(d),
       generate_series(1, 2) AS s(n);
