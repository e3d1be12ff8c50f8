declare @a int, @long_name varchar(10)
