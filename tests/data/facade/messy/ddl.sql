create table t (a int not null primary key, b varchar(10) default 'x');
drop table t;
create view v as select * from t;
