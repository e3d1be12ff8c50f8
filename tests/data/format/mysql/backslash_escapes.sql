# Strings as mysqldump and hand-written scripts escape them: \' and \" are quotes inside
# the string, \\ a backslash; a doubled quote still works.
create table people (id int not null, name varchar(40) default 'O\'Neil', note varchar(80) default "say \"hi\"");
insert into people (id, name, note) values (1, 'O\'Brien #1', 'it''s -- fine');
insert into people values (2, 'C:\\temp\\', "a\"b # c");
select id, 'O\'Brien #1' as n, concat(name, '\\') as path from people where note like '%\'%' and name <> 'x\\' # only the Irish
order by id;
update people set note = 'don\'t /* touch */', name = "\"quoted\"" where id = 2 and note = 'a\\\'b';
delete from people where name = 'line one\
line two' or note = '\'';
