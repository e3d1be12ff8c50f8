create function h(@a int) returns @t table (id int not null, long_name varchar(10), primary key (id)) as begin return end
