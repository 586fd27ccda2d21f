-- A library file as version 2 left it: no added columns, no e-mail or
-- subtitle tables. The current location is stored with Windows separators.
CREATE TABLE library (fileId  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title  TEXT,filesize  INTEGER,downloadUrl  TEXT,sourceUrl  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default (datetime('now', 'localtime')),medialocation  INTEGER,state  INTEGER default 1 not null,locationId INTEGER default 1 not null,relativepath  TEXT);
CREATE TABLE playlistcategory (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT);
CREATE TABLE playlist (id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,fileId  INTEGER,categoryId  INTEGER default 1 not null,path  TEXT,url  TEXT,duration  TEXT,title TEXT);
CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL);
CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT NULL);
INSERT INTO playlistcategory(title) VALUES('default');
INSERT INTO location(id, path) VALUES(1, 'C:\Users\me\Downloads\Zintra');
INSERT INTO location(id, path) VALUES(2, 'D:\Media');
INSERT INTO config(param, value) VALUES('dbversion', '2');
INSERT INTO config(param, value) VALUES('CurLocationId', '2');
INSERT INTO config(param, value) VALUES('member_remember_login', '0');
INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, createtm, medialocation, state, locationId, relativepath) VALUES('Old song', 1000, 'http://old.example/song.mp3', 'http://old.example/page', 'mp3', '03:00', '2019-01-02 03:04:05', 1, 1, 2, 'music/Old song.mp3');
INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, createtm, medialocation, state, locationId, relativepath) VALUES('Old clip', 2000, 'http://old.example/clip.mp4', 'http://old.example/clip', 'mp4', '01:00', '2019-01-03 03:04:05', 2, 3, -1, 'video/Old clip.mp4');
