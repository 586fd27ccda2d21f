-- A library file at version 9: steps 3 to 8 done (meta added by step 7),
-- no playlist head and no keys yet.
CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,locationId INTEGER default 1 not null,relativepath  TEXT);
ALTER TABLE library ADD COLUMN snapshot TEXT DEFAULT '' NOT NULL;
ALTER TABLE library ADD COLUMN favicon TEXT DEFAULT '' NOT NULL;
ALTER TABLE library ADD COLUMN quality INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN has_cc INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN show_snapshot INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN is_batch INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN spec_quality INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL;
CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT);
CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,categoryId  INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT);
CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL);
CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL);
CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')));
CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT);
INSERT INTO playlistcategory(title) VALUES('default');
INSERT INTO location(id, path) VALUES(1, '/home/me/Downloads/Zintra/');
INSERT INTO config(param, value) VALUES('dbversion', '9');
INSERT INTO config(param, value) VALUES('CurLocationId', '1');
INSERT INTO config(param, value) VALUES('member_remember_login', '0');
INSERT INTO config(param, value) VALUES('pasteurl_noautoclipboard', 'no');
INSERT INTO config(param, value) VALUES('settings_audiotrack_language', 'German');
INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, state, locationId, relativepath, snapshot, quality, spec_quality, meta) VALUES('Nine', 500, 'http://nine.example/a.mp3', 'http://nine.example/', 'mp3', '00:30', 1, 1, 1, 'music/Nine.mp3', 'http://nine.example/a.jpg', 128, 128, '{"artist":"n"}');
INSERT INTO playlist(fileId, categoryId, path, title, duration) VALUES(1, 1, '/home/me/Downloads/Zintra/music/Nine.mp3', 'Nine', '00:30');
