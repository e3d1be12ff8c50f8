create procedure dbo.get_rows @id int, @name varchar(20) = 'x' output as select 1 select 2
