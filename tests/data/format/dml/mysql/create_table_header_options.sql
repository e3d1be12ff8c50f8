create table t engine=innodb auto_increment=5 as select a from u;
create table t2 engine=innodb, comment='x' select a from u;
