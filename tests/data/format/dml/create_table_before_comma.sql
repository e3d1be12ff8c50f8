create table t (id int, created datetime)
