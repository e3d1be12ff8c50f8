declare
  type num_tab is table of number index by binary_integer;
  type name_arr is varray(10) of varchar2(30);
  type name_list is varying array(5) of varchar2(10) not null;
  type emp_rec is record (id number, name varchar2(30) not null := 'x');
  type rc is ref cursor return emp%rowtype;
  cursor c1(p_dept number, p_x in varchar2 default 'a') is select empno, ename from emp where deptno = p_dept;
  v_rec emp_rec;
  e_bad exception;
  pragma exception_init(e_bad, -20001);
begin
  open c1(10, 'b');
  fetch c1 into v_rec;
  close c1;
  for r in c1(10, 'b') loop
    dbms_output.put_line(r.ename);
  end loop;
  for r in (select * from dual) loop
    null;
  end loop;
  for r in c1 loop null; end loop;
  raise e_bad;
end;
/
