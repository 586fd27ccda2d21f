-- A library file the earlier build upgraded to its last step (15). It has
-- no search history table, a current location that names no row, and an
-- imported row without a key.
CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,locationId INTEGER default 1 not null,relativepath  TEXT);
ALTER TABLE library ADD COLUMN snapshot TEXT DEFAULT '' NOT NULL;
ALTER TABLE library ADD COLUMN favicon TEXT DEFAULT '' NOT NULL;
ALTER TABLE library ADD COLUMN quality INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN has_cc INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN show_snapshot INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN is_batch INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN spec_quality INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE library ADD COLUMN meta TEXT DEFAULT '' NOT NULL;
ALTER TABLE library ADD COLUMN playlist_head TEXT DEFAULT '' NOT NULL;
ALTER TABLE library ADD COLUMN insert_time INTEGER DEFAULT 0 NOT NULL;
CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT);
CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,categoryId  INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT);
CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL);
CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL);
CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')));
CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT);
INSERT INTO playlistcategory(title) VALUES('default');
INSERT INTO location(id, path) VALUES(1, '/home/me/Music/Zintra/');
INSERT INTO config(param, value) VALUES('dbversion', '15');
INSERT INTO config(param, value) VALUES('CurLocationId', '7');
INSERT INTO config(param, value) VALUES('cache/clear_web_cache_flag', '1');
INSERT INTO config(param, value) VALUES('settings_audiotrack_language', '');
INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, state, locationId, relativepath, insert_time) VALUES('Keyed', 10, '', 'http://k.example/', 'mp3', '00:10', 1, 1, 1, 'music/Keyed.mp3', 1700000000);
INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, medialocation, state, locationId, relativepath, insert_time) VALUES('Imported', 20, '', '', 'mp3', '00:20', 1, 3, 1, 'music/Imported.mp3', 0);
