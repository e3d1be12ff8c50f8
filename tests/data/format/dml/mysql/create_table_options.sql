create table if not exists t (id int, name varchar(10)) engine=innodb, auto_increment = 5;
