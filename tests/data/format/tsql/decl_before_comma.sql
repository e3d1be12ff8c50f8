declare @a int, @long_name varchar(10), @b as int
create procedure dbo.get_rows @id int, @name varchar(20) = 'x' output as select 1
