create table t (id int not null, name varchar(10), primary key (id), unique (name))
