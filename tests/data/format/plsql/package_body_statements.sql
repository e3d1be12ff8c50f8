create or replace package body pkg as
  e_x exception;
  function f(p emp.sal%type) return number is
    v emp%rowtype;
    w emp.sal%type := 0;
  begin
    v.sal := 1; arr(i) := 2; pkg2.var := 3;
    raise_application_error(-20001, 'bad ' || sqlerrm);
    p(a => 1, b => 'x');
    if sql%rowcount = 0 or sql%notfound then null; end if;
    insert into t (a) select a from s where b in (select b from u);
    update t set a = 1 where b = 2 returning a into v.sal;
    select count(*) into w from t where a = 'it''s';
    return w;
  exception when e_x or no_data_found then return null;
  end f;
  procedure fwd(a number) is begin null; end fwd;
end pkg;
/
