-- Decimals are whole ten-thousandths. Moments are local time, "YYYY-MM-DD HH:MM:SS".
-- Names carry no foreign keys: a document outlives its goods or party record.

CREATE TABLE books_info (
    salt TEXT NOT NULL,       -- of every password in these books, in hex
    access TEXT NOT NULL      -- the transformed database password, or '' when there is none
);

CREATE TABLE operator (
    id INTEGER PRIMARY KEY,
    empid TEXT,
    empname TEXT UNIQUE,
    emppass TEXT DEFAULT ''
);

-- One column for each right is added from the table in rights.cpp.
CREATE TABLE operator_rights (
    id INTEGER PRIMARY KEY,
    empid TEXT,
    empname TEXT UNIQUE
);

CREATE TABLE goods (
    id INTEGER PRIMARY KEY,
    idbh INTEGER, spmc TEXT, spbh TEXT, splb TEXT, ggxh TEXT, spys TEXT, spdw TEXT, cbjflag TEXT, demo TEXT,
    spjj INTEGER, spsj1 INTEGER, spsj2 INTEGER, spsj3 INTEGER, kcslmin INTEGER
);
CREATE INDEX goods_by_name ON goods (spmc);

CREATE TABLE goods_barcode (
    id INTEGER PRIMARY KEY,
    idbh INTEGER, sptm TEXT, spmc TEXT, spbh TEXT, splb TEXT, ggxh TEXT, spys TEXT, spdw TEXT, spjj INTEGER
);
CREATE INDEX goods_barcode_by_code ON goods_barcode (sptm);
CREATE INDEX goods_barcode_by_name ON goods_barcode (spmc);

CREATE TABLE party (
    id INTEGER PRIMARY KEY,
    khmc TEXT, flag TEXT, address TEXT, linkman TEXT, tel TEXT, fax TEXT, tax TEXT, bank TEXT, demo TEXT
);
CREATE INDEX party_by_name ON party (khmc);

CREATE TABLE code_counter (spbh TEXT);
INSERT INTO code_counter VALUES ('0000000000');

-- Only ever counts up, so no document number is issued twice.
CREATE TABLE document_counter (serial INTEGER NOT NULL);
INSERT INTO document_counter VALUES (0);

-- Filled from the table in kinds.cpp.
CREATE TABLE document_kind (
    types TEXT PRIMARY KEY,
    class TEXT NOT NULL,
    side TEXT NOT NULL,       -- 'receivable', 'payable' or ''
    charge INTEGER NOT NULL,
    cash INTEGER NOT NULL,
    stock INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE document (
    bh TEXT PRIMARY KEY,
    types TEXT NOT NULL,
    rq TEXT NOT NULL,
    khmc TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '',
    empname TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '',
    amount INTEGER NOT NULL DEFAULT 0,
    paid INTEGER NOT NULL DEFAULT 0,
    demo TEXT,
    -- The sums of its lines, kept by the triggers below.
    total_quantity INTEGER NOT NULL DEFAULT 0,
    total_cost INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE INDEX document_by_time ON document (rq, types, khmc, empname, amount, paid);
CREATE INDEX document_by_party ON document (khmc, rq, types, empname, amount, paid);
CREATE UNIQUE INDEX one_opening_cash ON document (types) WHERE types = '期初现金';

CREATE TABLE document_line (
    bh TEXT NOT NULL REFERENCES document ON DELETE CASCADE,
    line INTEGER NOT NULL,
    spmc TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '',
    spbh TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '--',
    sptm TEXT,
    ggdw TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '--',
    spys TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '--',
    ggxh TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '--',
    mdmc TEXT NOT NULL ON CONFLICT REPLACE DEFAULT '仓库',
    quantity INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    price INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    amount INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    unit_cost INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    cost INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    -- Copies of its document's kind and moment, kept by the triggers below, so that one index finds
    -- the latest sale or receipt of a goods item.
    line_types TEXT,
    line_rq TEXT,
    UNIQUE (bh, line)
);
-- The columns after `line` let the reports add up years of trade without visiting the table.
CREATE INDEX document_line_by_goods
    ON document_line (spmc, line_types, line_rq, bh, line, spbh, mdmc, quantity, amount, cost);

-- What the lines add up to. A row lasts as long as any line counts towards it.
CREATE TABLE stock (
    spmc TEXT NOT NULL, spbh TEXT NOT NULL, spys TEXT NOT NULL, ggxh TEXT NOT NULL, mdmc TEXT NOT NULL,
    sl INTEGER NOT NULL,
    net_cost INTEGER NOT NULL DEFAULT 0,      -- the cost of what came in, less that of what went out
    line_count INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (spmc, spbh, spys, ggxh, mdmc)
) WITHOUT ROWID;

-- What each document does to the till and to its party's two balances.
CREATE VIEW posting AS
SELECT bh, types, rq, khmc, empname, amount, paid, demo, class, side,
       cash * paid + iif(types = '期初现金', amount, 0) AS cash_change,
       iif(side = 'receivable', charge * amount - cash * paid, 0) AS receivable_change,
       iif(side = 'payable', charge * amount + cash * paid, 0) AS payable_change
FROM document CROSS JOIN document_kind USING (types);

-- Inserting here counts a line in (sign +1) or out (-1) of everything that is derived from lines.
CREATE VIEW line_effect (sign, bh, types, spmc, spbh, spys, ggxh, mdmc, quantity, cost) AS
SELECT 0, '', '', '', '', '', '', '', 0, 0 WHERE 0;

CREATE TRIGGER count_line INSTEAD OF INSERT ON line_effect WHEN new.types IS NOT NULL BEGIN
    INSERT INTO stock (spmc, spbh, spys, ggxh, mdmc, sl, net_cost, line_count)
    SELECT new.spmc, new.spbh, new.spys, new.ggxh, new.mdmc,
           new.sign * stock * new.quantity, new.sign * stock * new.cost, new.sign
    FROM document_kind WHERE types = new.types AND stock <> 0
    ON CONFLICT DO UPDATE SET sl = sl + excluded.sl, net_cost = net_cost + excluded.net_cost,
                              line_count = line_count + excluded.line_count;
    DELETE FROM stock WHERE new.sign < 0 AND line_count = 0
        AND (spmc, spbh, spys, ggxh, mdmc) = (new.spmc, new.spbh, new.spys, new.ggxh, new.mdmc);
    UPDATE document SET total_quantity = total_quantity + new.sign * new.quantity,
                        total_cost = total_cost + new.sign * new.cost
    WHERE bh = new.bh;
END;

CREATE TRIGGER line_inserted AFTER INSERT ON document_line BEGIN
    INSERT INTO line_effect
    VALUES (+1, new.bh, new.line_types, new.spmc, new.spbh, new.spys, new.ggxh, new.mdmc, new.quantity, new.cost);
    UPDATE document_line SET (line_types, line_rq) = (SELECT types, rq FROM document WHERE bh = new.bh)
    WHERE new.line_types IS NULL AND rowid = new.rowid;
END;

CREATE TRIGGER line_updated
AFTER UPDATE OF bh, line_types, spmc, spbh, spys, ggxh, mdmc, quantity, cost ON document_line BEGIN
    INSERT INTO line_effect
    VALUES (-1, old.bh, old.line_types, old.spmc, old.spbh, old.spys, old.ggxh, old.mdmc, old.quantity, old.cost);
    INSERT INTO line_effect
    VALUES (+1, new.bh, new.line_types, new.spmc, new.spbh, new.spys, new.ggxh, new.mdmc, new.quantity, new.cost);
END;

CREATE TRIGGER line_deleted AFTER DELETE ON document_line BEGIN
    INSERT INTO line_effect
    VALUES (-1, old.bh, old.line_types, old.spmc, old.spbh, old.spys, old.ggxh, old.mdmc, old.quantity, old.cost);
END;

CREATE TRIGGER document_updated AFTER UPDATE OF types, rq ON document BEGIN
    UPDATE document_line SET line_types = new.types, line_rq = new.rq WHERE bh = new.bh;
END;

-- Advances have a second spelling. It is stored as the usual one, so that every report counts it.
CREATE TRIGGER advance_respelled AFTER INSERT ON document WHEN new.types IN ('预收货款', '预付货款') BEGIN
    UPDATE document SET types = replace(types, '货款', '款项') WHERE bh = new.bh;
END;

-- These two are for other programs, which may write with foreign keys switched off.
CREATE TRIGGER document_inserted AFTER INSERT ON document BEGIN
    UPDATE document_line SET line_types = new.types, line_rq = new.rq WHERE bh = new.bh;
END;

CREATE TRIGGER document_deleted AFTER DELETE ON document BEGIN
    DELETE FROM document_line WHERE bh = old.bh;
END;
