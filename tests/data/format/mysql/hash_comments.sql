# Schema for the shop, as a dump writes it
# ------------------------------------------------------------
drop table if exists items; # old copy
create table items ( # one row per item
  id int not null auto_increment, # the key
  code varchar(20) not null, # '#' inside a comment is text too
  `price#net` decimal(10,2) # a name with '#' in backquotes
) engine=innodb;
select a # note
, b from t;
select id, # first
       code#no blank before the comment
  from items # all of them
 where code <> '#' # not the marker
   and name = "a#b" # nor in double quotes
   and id = 1 # */ not the end of anything
 order by id; # last
insert into items (code) # the columns
  values ('a#b'); # one row
update items set code = 'x' # rename
 where id = 2;
delete from items where id = 3; #gone
/* block # not a line comment */ select a from t;
