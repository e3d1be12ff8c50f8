create table t (id int, created date);
