create function h(@a int) returns @t table (id int not null, long_name varchar(10), primary key (id), unique (long_name)) as begin return end
