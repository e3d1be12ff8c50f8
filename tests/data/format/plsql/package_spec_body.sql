create or replace package pkg is
  type num_tab is table of number index by binary_integer;
  g_limit constant number := 10;
  procedure p(a number);
  function f(x in number, y in varchar2) return number;
end pkg;
/
create or replace package body pkg as
  g number := 0;
  procedure p(a number) is
  begin
    insert into t (x, y) values (a, 2);
    update t set y = y + 1 where x = a;
    delete from t where x < 0;
    commit;
  end p;
  function f(x in number, y in varchar2) return number is begin return g + x; end f;
begin
  g := 1;
end pkg;
/
