declare @t table (id int, name varchar(10))
