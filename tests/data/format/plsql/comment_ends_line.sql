create or replace procedure p_c(a in number, /*a*/
  b out varchar2) is
  x number := 1; /*x*/
  cursor c is /*c*/
    select a from t;
begin
  while x > 0 loop x := x - 1;/*w*/
  end loop;
  loop exit; /*l*/
  end loop;
  execute immediate 'begin p(:a); end;' into x/*i*/
    using x;
  for r in (/*q*/select a from t for update skip locked) loop null; end loop;
  null; /*b*/
exception /*e*/
  when no_data_found then null; /*h*/
  when others then -- t
    raise; /*r*/
end p_c;
/
create or replace package body pk is
  procedure q is begin null; end; /*p*/
begin
  null; /*i*/
end pk;
/
create or replace trigger trg before insert on emp /*t*/
for each row /*r*/
begin null; end;
/
