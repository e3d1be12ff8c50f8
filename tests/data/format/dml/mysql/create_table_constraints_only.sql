create table t (primary key (a)) engine=innodb;
