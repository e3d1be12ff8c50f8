create function dbo.g() returns table as return (select 1 as one)
create function h(@a int, @bb varchar(5) = 'q') returns @t table (id int not null, name varchar(10), primary key (id)) with encryption as begin insert into @t values (1, 'a') return end
